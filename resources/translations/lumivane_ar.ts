<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ar">
<context>
    <name>AppScenes</name>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
</context>
<context>
    <name>AudienceCommentMode</name>
    <message>
        <source>Lanes</source>
        <comment>Audience comment mode: crossing lanes</comment>
        <translation>مسارات</translation>
    </message>
    <message>
        <source>Ticker</source>
        <comment>Audience comment mode: bottom strip</comment>
        <translation>شريط متحرك</translation>
    </message>
    <message>
        <source>Float</source>
        <comment>Audience comment mode: rise and fade</comment>
        <translation>طفو</translation>
    </message>
    <message>
        <source>Banner</source>
        <comment>Audience comment mode: letterbox bar</comment>
        <translation>شريط</translation>
    </message>
</context>
<context>
    <name>AudienceLiveRelay</name>
    <message>
        <source>No comment-room service is configured.</source>
        <comment>Status of the internet comment room when no relay service address is set</comment>
        <translation>لم تُضبط أي خدمة لغرفة التعليقات.</translation>
    </message>
    <message>
        <source>To use one, set its address as “%1” in %2 and choose Remote again.</source>
        <comment>How to configure the internet comment room's relay service: %1 is the setting's name, %2 the settings file</comment>
        <translation>لاستخدام خدمة، اضبط عنوانها على أنه «%1» في %2 ثم اختر «عن بُعد» مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>BoardBackground</name>
    <message>
        <source>Black board</source>
        <comment>VoiceOver: board background</comment>
        <translation>لوحة سوداء</translation>
    </message>
    <message>
        <source>Navy-black board</source>
        <comment>VoiceOver: board background</comment>
        <translation>لوحة كحلية داكنة</translation>
    </message>
    <message>
        <source>Charcoal board</source>
        <comment>VoiceOver: board background</comment>
        <translation>لوحة فحمية</translation>
    </message>
    <message>
        <source>Studio blue board</source>
        <comment>VoiceOver: board background</comment>
        <translation>لوحة زرقاء استوديو</translation>
    </message>
    <message>
        <source>Burgundy board</source>
        <comment>VoiceOver: board background</comment>
        <translation>لوحة عنابية</translation>
    </message>
    <message>
        <source>Forest board</source>
        <comment>VoiceOver: board background</comment>
        <translation>لوحة خضراء داكنة</translation>
    </message>
    <message>
        <source>Indigo board</source>
        <comment>VoiceOver: board background</comment>
        <translation>لوحة نيلية</translation>
    </message>
    <message>
        <source>Ambient board</source>
        <comment>VoiceOver: board background</comment>
        <translation>لوحة أجواء</translation>
    </message>
    <message>
        <source>Disco wall board</source>
        <comment>VoiceOver: board background</comment>
        <translation>جدار ديسكو</translation>
    </message>
    <message>
        <source>Matrix grid</source>
        <comment>VoiceOver: board background</comment>
        <translation>شبكة مصفوفة</translation>
    </message>
    <message>
        <source>EQ</source>
        <comment>VoiceOver: board background</comment>
        <translation>معادل الصوت</translation>
    </message>
    <message>
        <source>Custom board color</source>
        <comment>VoiceOver: custom board background</comment>
        <translation>لون لوحة مخصص</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>تم الاستئناف</translation>
    </message>
    <message>
        <source>Display Destinations</source>
        <translation>وجهات العرض</translation>
    </message>
    <message>
        <source>Desktop Wallpaper</source>
        <translation>خلفية سطح المكتب</translation>
    </message>
    <message>
        <source>Board Display</source>
        <translation>شاشة اللوحة</translation>
    </message>
    <message>
        <source>Reset Presentation</source>
        <translation>إعادة تعيين العرض التقديمي</translation>
    </message>
    <message>
        <source>Meeting Share</source>
        <translation>المشاركة في الاجتماع</translation>
    </message>
    <message>
        <source>Share Window</source>
        <comment>open the meeting-share window</comment>
        <translation>نافذة المشاركة</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <comment>share window floats above other windows</comment>
        <translation>إبقاء في المقدمة</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>share window aspect ratio</comment>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Freeform</source>
        <comment>share window aspect: unconstrained resize</comment>
        <translation>حر</translation>
    </message>
    <message>
        <source>Participation &amp; Remote</source>
        <translation>المشاركة والتحكم عن بُعد</translation>
    </message>
    <message>
        <source>Admin Controls</source>
        <translation>عناصر تحكم المسؤول</translation>
    </message>
    <message>
        <source>Audience Comments</source>
        <comment>LAN remote: audience comment toggle</comment>
        <translation>تعليقات الجمهور</translation>
    </message>
    <message>
        <source>Comment Display</source>
        <comment>LAN remote: comment layout picker</comment>
        <translation>عرض التعليقات</translation>
    </message>
    <message>
        <source>Desktop Overlay</source>
        <comment>LAN remote: comments float over the shared screen</comment>
        <translation>تراكب سطح المكتب</translation>
    </message>
    <message>
        <source>Audience link</source>
        <comment>LAN remote: audience page label</comment>
        <translation>رابط الجمهور</translation>
    </message>
    <message>
        <source>Copy Audience Link</source>
        <comment>LAN remote: copy audience URL</comment>
        <translation>نسخ رابط الجمهور</translation>
    </message>
    <message>
        <source>Open Audience Page</source>
        <comment>LAN remote: open audience URL</comment>
        <translation>فتح صفحة الجمهور</translation>
    </message>
    <message>
        <source>Control page</source>
        <comment>LAN remote: operator page label</comment>
        <translation>صفحة التحكم</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>فتح في المتصفح</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>تحرير الرسالة…</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>إرسال الرسالة</translation>
    </message>
    <message>
        <source>Saved Board</source>
        <translation>لوحة محفوظة</translation>
    </message>
    <message>
        <source>Stop Board</source>
        <translation>إيقاف اللوحة</translation>
    </message>
    <message>
        <source>Clear Board</source>
        <translation>مسح اللوحة</translation>
    </message>
    <message>
        <source>Bouncing Balls</source>
        <comment>Ambient board effect: roaming balls</comment>
        <translation>كرات مرتدة</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>إيقاف المؤقت مؤقتًا</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>تشغيل المؤقت</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>إعادة ضبط المؤقت</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>التأثير</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>التراكب</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>عرض الثواني</translation>
    </message>
    <message>
        <source>Countdown Duration</source>
        <translation>مدة العد التنازلي</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>QR board: feature name</comment>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>العودة إلى الرسالة</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>المحفوظة</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>مسح الرسائل الأخيرة</translation>
    </message>
</context>
<context>
    <name>ColorMode</name>
    <message>
        <source>White LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>مصابيح LED بيضاء</translation>
    </message>
    <message>
        <source>Warm white LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>مصابيح LED بيضاء دافئة</translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>مصابيح LED حمراء</translation>
    </message>
    <message>
        <source>Pink LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>مصابيح LED وردية</translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>مصابيح LED زرقاء</translation>
    </message>
    <message>
        <source>Green LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>مصابيح LED خضراء</translation>
    </message>
    <message>
        <source>Rainbow LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>مصابيح LED بألوان قوس قزح</translation>
    </message>
    <message>
        <source>Custom LED color</source>
        <comment>VoiceOver: custom glyph color</comment>
        <translation>لون LED مخصص</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Turns this computer into a programmable LED sign.</source>
        <translation>يحوّل هذا الحاسوب إلى لافتة LED قابلة للبرمجة.</translation>
    </message>
</context>
<context>
    <name>CommentOverlay</name>
    <message>
        <source>Comments over the desktop need a compositing window manager.</source>
        <comment>Status of the desktop comment overlay when the desktop cannot show transparent windows</comment>
        <translation>تحتاج التعليقات فوق سطح المكتب إلى مدير نوافذ يدعم التركيب.</translation>
    </message>
</context>
<context>
    <name>DisplayRole</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Desktop Wallpaper</source>
        <translation>خلفية سطح المكتب</translation>
    </message>
    <message>
        <source>Board Display</source>
        <translation>شاشة اللوحة</translation>
    </message>
</context>
<context>
    <name>DynamicOverlayKind</name>
    <message>
        <source>Off</source>
        <comment>Overlay kind: none</comment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Overlay kind: clock</comment>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>Overlay kind: number</comment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Countdown</source>
        <comment>Overlay kind: countdown timer</comment>
        <translation>عد تنازلي</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <comment>Overlay kind: stopwatch</comment>
        <translation>ساعة الإيقاف</translation>
    </message>
</context>
<context>
    <name>FirstLaunchMessage</name>
    <message>
        <source>Click Me!</source>
        <comment>First-launch sign text — clicking the board edits it</comment>
        <translation>انقر هنا!</translation>
    </message>
</context>
<context>
    <name>GlyphColor</name>
    <message>
        <source>Orange LEDs</source>
        <translation>مصابيح LED برتقالية</translation>
    </message>
    <message>
        <source>Purple LEDs</source>
        <translation>مصابيح LED بنفسجية</translation>
    </message>
    <message>
        <source>Cyan LEDs</source>
        <translation>مصابيح LED سماوية</translation>
    </message>
    <message>
        <source>Yellow LEDs</source>
        <translation>مصابيح LED صفراء</translation>
    </message>
</context>
<context>
    <name>InspectorNavigation</name>
    <message>
        <source>Text</source>
        <comment>Format pane tab</comment>
        <translation>النص</translation>
    </message>
    <message>
        <source>LED</source>
        <comment>Format pane tab</comment>
        <translation>LED</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Format pane tab</comment>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Screens</source>
        <comment>Display Destinations pane tab</comment>
        <translation>الشاشات</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>Display Destinations pane tab</comment>
        <translation>اجتماع</translation>
    </message>
    <message>
        <source>Audience</source>
        <comment>Participation &amp; Remote pane tab</comment>
        <translation>الجمهور</translation>
    </message>
    <message>
        <source>Admin Controls</source>
        <comment>Participation &amp; Remote pane tab</comment>
        <translation>عناصر تحكم المسؤول</translation>
    </message>
</context>
<context>
    <name>InstalledFonts</name>
    <message>
        <source>Unavailable — </source>
        <comment>A previously selected device font is no longer available</comment>
        <translation>غير متاح — </translation>
    </message>
</context>
<context>
    <name>LANAudiencePage</name>
    <message>
        <source>Comment to the board</source>
        <translation>علِّق على اللوحة</translation>
    </message>
    <message>
        <source>Comments are off right now.</source>
        <translation>التعليقات متوقفة حاليًا.</translation>
    </message>
    <message>
        <source>Comments sweep across the board once, then fade.</source>
        <translation>تعبر التعليقات اللوحة مرة واحدة ثم تتلاشى.</translation>
    </message>
    <message>
        <source>Keep it friendly — inappropriate comments may be blocked.</source>
        <translation>كن لطيفًا — قد تُحظر التعليقات غير اللائقة.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>© %1 Lumivane</source>
        <translation>© %1 Lumivane</translation>
    </message>
    <message>
        <source>👋 Hello!</source>
        <translation>👋 مرحبًا!</translation>
    </message>
    <message>
        <source>👏 Nice!</source>
        <translation>👏 رائع!</translation>
    </message>
    <message>
        <source>🔥 Awesome!</source>
        <translation>🔥 مذهل!</translation>
    </message>
    <message>
        <source>🎉 Congrats!</source>
        <translation>🎉 مبروك!</translation>
    </message>
    <message>
        <source>😂 LOL</source>
        <translation>😂 ههههه</translation>
    </message>
    <message>
        <source>❤️ Love it!</source>
        <translation>❤️ أحببته!</translation>
    </message>
</context>
<context>
    <name>LANCommentForm</name>
    <message>
        <source>Stream a comment</source>
        <translation>اكتب تعليقًا</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>علِّق</translation>
    </message>
</context>
<context>
    <name>LANConnectionStatus</name>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>LANPage</name>
    <message>
        <source>Not sent. Try again in a moment.</source>
        <translation>لم يُرسَل. حاول مرة أخرى بعد قليل.</translation>
    </message>
</context>
<context>
    <name>LANRemotePage</name>
    <message>
        <source>Board preview</source>
        <comment>LAN remote: live sign image alt</comment>
        <translation>معاينة اللوحة</translation>
    </message>
    <message>
        <source>Board controls</source>
        <comment>LAN remote: tab rail label</comment>
        <translation>عناصر التحكم في اللوحة</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>LAN remote tab</comment>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>LAN remote tab</comment>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>LAN remote tab</comment>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>LAN remote tab</comment>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Enter a message</source>
        <comment>Message field placeholder</comment>
        <translation>اكتب رسالة</translation>
    </message>
    <message>
        <source>Send</source>
        <comment>LAN remote: send button</comment>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Template messages</source>
        <comment>LAN remote: preset heading</comment>
        <translation>رسائل جاهزة</translation>
    </message>
    <message>
        <source>Audience comments</source>
        <comment>LAN remote: comment section heading</comment>
        <translation>تعليقات الجمهور</translation>
    </message>
    <message>
        <source>Comments sweep across the board once, then fade.</source>
        <comment>LAN remote: comment explainer</comment>
        <translation>تعبر التعليقات اللوحة مرة واحدة ثم تتلاشى.</translation>
    </message>
    <message>
        <source>Look</source>
        <comment>Sign option group</comment>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>Sign option group</comment>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Font</source>
        <comment>Sign option group</comment>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Sign option group</comment>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Sign option group</comment>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Sign option group</comment>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Sign option group</comment>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>Sign option group</comment>
        <translation>التأثير</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>عرض الثواني</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>LAN remote: overlay off</comment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>LAN remote: number field</comment>
        <translation>الرقم</translation>
    </message>
</context>
<context>
    <name>ObjectRenderError</name>
    <message>
        <source>Couldn't prepare the LED objects. Check the canvas and image assets.</source>
        <comment>Object renderer: invalid canvas or unavailable source</comment>
        <translation>تعذّر تجهيز كائنات LED. تحقّق من اللوحة وملفات الصور.</translation>
    </message>
    <message>
        <source>Couldn't render the LED objects. Your board is still saved.</source>
        <comment>Object editor: GPU or source preparation failed</comment>
        <translation>تعذّر عرض كائنات LED. لوحتك لا تزال محفوظة.</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Format</source>
        <comment>Inspector pane</comment>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Clock &amp; QR</source>
        <comment>Inspector pane</comment>
        <translation>الساعة وQR</translation>
    </message>
    <message>
        <source>Display Destinations</source>
        <comment>Inspector pane</comment>
        <translation>وجهات العرض</translation>
    </message>
    <message>
        <source>Participation &amp; Remote</source>
        <comment>Inspector pane</comment>
        <translation>المشاركة والتحكم عن بُعد</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Toolbar pane button</comment>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Clock &amp; QR</source>
        <comment>Toolbar pane button</comment>
        <translation>الساعة وQR</translation>
    </message>
    <message>
        <source>Displays</source>
        <comment>Toolbar pane button</comment>
        <translation>الشاشات</translation>
    </message>
    <message>
        <source>Participation</source>
        <comment>Toolbar pane button</comment>
        <translation>المشاركة</translation>
    </message>
</context>
<context>
    <name>PlaybackMode</name>
    <message>
        <source>Scrolling</source>
        <comment>Playback mode picker</comment>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>Still</source>
        <comment>Playback mode picker</comment>
        <translation>ثابت</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QRBoard</name>
    <message>
        <source>Link Required</source>
        <translation>الرابط مطلوب</translation>
    </message>
    <message>
        <source>This link is too long to encode.</source>
        <translation>هذا الرابط أطول من أن يُرمَّز في رمز QR.</translation>
    </message>
    <message>
        <source>QR Code Too Large</source>
        <translation>رمز QR كبير جدًا</translation>
    </message>
    <message>
        <source>Ready to Show</source>
        <translation>جاهز للعرض</translation>
    </message>
    <message>
        <source>Showing QR Code</source>
        <translation>يُعرض رمز QR</translation>
    </message>
</context>
<context>
    <name>RecipeColorMode</name>
    <message>
        <source>White LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>مصابيح LED بيضاء</translation>
    </message>
    <message>
        <source>Warm white LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>مصابيح LED بيضاء دافئة</translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>مصابيح LED حمراء</translation>
    </message>
    <message>
        <source>Pink LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>مصابيح LED وردية</translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>مصابيح LED زرقاء</translation>
    </message>
    <message>
        <source>Green LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>مصابيح LED خضراء</translation>
    </message>
    <message>
        <source>Rainbow LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>مصابيح LED بألوان قوس قزح</translation>
    </message>
</context>
<context>
    <name>RemoteQRCode</name>
    <message>
        <source>Live Link</source>
        <translation>رابط مباشر</translation>
    </message>
</context>
<context>
    <name>SavedSign</name>
    <message>
        <source>Mirror</source>
        <comment>Saved sign summary: mirrored text</comment>
        <translation>معكوس</translation>
    </message>
</context>
<context>
    <name>SavedSigns</name>
    <message>
        <source>Delete</source>
        <comment>Undo action: delete a saved sign</comment>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ScrollAxis</name>
    <message>
        <source>Horizontal</source>
        <comment>Scroll direction picker</comment>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>Scroll direction picker</comment>
        <translation>عمودي</translation>
    </message>
</context>
<context>
    <name>SecondLaunch</name>
    <message>
        <source>Lumivane cannot start: it cannot make the socket that keeps one copy running.</source>
        <translation>تعذّر تشغيل Lumivane: لا يمكن إنشاء المقبس الذي يُبقي نسخة واحدة قيد التشغيل.</translation>
    </message>
    <message>
        <source>Lumivane is already running but does not respond.</source>
        <translation>Lumivane قيد التشغيل بالفعل لكنه لا يستجيب.</translation>
    </message>
    <message>
        <source>Quit the running copy, or end it from a system monitor, then open Lumivane again.</source>
        <translation>أغلق النسخة قيد التشغيل أو أنهِها من مراقب النظام، ثم افتح Lumivane من جديد.</translation>
    </message>
</context>
<context>
    <name>SettingsWriteAlert</name>
    <message>
        <source>Lumivane cannot save its settings.</source>
        <translation>لا يستطيع Lumivane حفظ إعداداته.</translation>
    </message>
    <message>
        <source>Changes made now, saved signs included, are lost at quit unless the file can be written again.</source>
        <translation>ستضيع التغييرات التي تُجرى الآن، ومنها اللوحات المحفوظة، عند الإغلاق ما لم تعد كتابة الملف ممكنة.</translation>
    </message>
</context>
<context>
    <name>SignContent</name>
    <message>
        <source>QR Code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
</context>
<context>
    <name>SignWindows</name>
    <message>
        <source>Not Connected</source>
        <comment>designated display is unplugged</comment>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>SpeedPreset</name>
    <message>
        <source>Slow</source>
        <comment>Sign composer: slow scroll speed preset</comment>
        <translation>بطيئة</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Sign composer: normal scroll speed preset</comment>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Sign composer: fast scroll speed preset</comment>
        <translation>سريعة</translation>
    </message>
</context>
<context>
    <name>TemplateMessages</name>
    <message>
        <source>Welcome!</source>
        <comment>Sign preset</comment>
        <translation>أهلًا وسهلًا!</translation>
    </message>
    <message>
        <source>Now open</source>
        <comment>Sign preset</comment>
        <translation>مفتوح الآن</translation>
    </message>
    <message>
        <source>Now closed</source>
        <comment>Sign preset</comment>
        <translation>مغلق الآن</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <comment>Sign preset</comment>
        <translation>شكرًا لك!</translation>
    </message>
    <message>
        <source>Happy birthday!</source>
        <comment>Sign preset</comment>
        <translation>عيد ميلاد سعيد!</translation>
    </message>
    <message>
        <source>Be right back</source>
        <comment>Sign preset</comment>
        <translation>سأعود حالًا</translation>
    </message>
</context>
<context>
    <name>TextEffect</name>
    <message>
        <source>Off</source>
        <comment>Danmaku text effect: none</comment>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Blink</source>
        <comment>Danmaku text effect: blink</comment>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Fade</source>
        <comment>Danmaku text effect: fade</comment>
        <translation>تلاشٍ</translation>
    </message>
    <message>
        <source>Spark</source>
        <comment>Danmaku text effect: spark</comment>
        <translation>شرر</translation>
    </message>
    <message>
        <source>Flame</source>
        <comment>Danmaku text effect: flame</comment>
        <translation>لهب</translation>
    </message>
    <message>
        <source>Wave</source>
        <comment>Danmaku text effect: wave</comment>
        <translation>موجة</translation>
    </message>
    <message>
        <source>Matrix</source>
        <comment>Danmaku text effect: matrix rain</comment>
        <translation>ماتريكس</translation>
    </message>
    <message>
        <source>Glitch</source>
        <comment>Danmaku text effect: glitch</comment>
        <translation>تشويش</translation>
    </message>
    <message>
        <source>No text effect</source>
        <comment>VoiceOver: danmaku text effect off</comment>
        <translation>بلا تأثير نصي</translation>
    </message>
</context>
<context>
    <name>TextSizePreset</name>
    <message>
        <source>Small</source>
        <comment>Sign composer: small text size preset</comment>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Sign composer: medium text size preset</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Large</source>
        <comment>Sign composer: large text size preset</comment>
        <translation>كبير</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <source>Password (optional)</source>
        <translation>كلمة المرور (اختيارية)</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>التراكب</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Send the message</source>
        <translation>إرسال الرسالة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
</context>
<context>
    <name>lumivane</name>
    <message>
        <source>Back to Message</source>
        <translation>العودة إلى الرسالة</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>المحفوظة</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>مسح الرسائل الأخيرة</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>التراكب</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Send the message</source>
        <translation>إرسال الرسالة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
</context>
<context>
    <name>lumivane::AppCommands</name>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>This copy of Lumivane is updated by the package manager that installed it.</source>
        <comment>Check for Updates without a release page</comment>
        <translation>يُحدَّث Lumivane هذا بواسطة مدير الحزم الذي ثبّته.</translation>
    </message>
    <message>
        <source>About Lumivane</source>
        <translation>حول Lumivane</translation>
    </message>
    <message>
        <source>Lumivane %1</source>
        <comment>About box: the version</comment>
        <translation>Lumivane %1</translation>
    </message>
</context>
<context>
    <name>lumivane::AppMenus</name>
    <message>
        <source>About Lumivane</source>
        <translation>حول Lumivane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>المفتش</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>View menu: hide all editing chrome</comment>
        <translation>العرض التقديمي</translation>
    </message>
    <message>
        <source>Tray Panel</source>
        <comment>Window menu: the tray's panel as a window, where there is no tray</comment>
        <translation>لوحة شريط النظام</translation>
    </message>
    <message>
        <source>Lumivane Help</source>
        <translation>مساعدة Lumivane</translation>
    </message>
    <message>
        <source>Move to Applications Folder…</source>
        <translation>نقل إلى مجلد التطبيقات…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
</context>
<context>
    <name>lumivane::AppTrayIcon</name>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>Open Lumivane</source>
        <translation>فتح Lumivane</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <comment>tray menu item that opens the tray's panel</comment>
        <translation>فتح اللوحة المصغّرة</translation>
    </message>
</context>
<context>
    <name>lumivane::ApplicationMover</name>
    <message>
        <source>Move Lumivane to the Applications folder?</source>
        <comment>Alert title when the app runs outside Applications</comment>
        <translation>هل تريد نقل Lumivane إلى مجلد التطبيقات؟</translation>
    </message>
    <message>
        <source>Moving Lumivane into %1 gives it a permanent home and an entry in your applications menu.</source>
        <comment>Alert body explaining what moving to Applications gives; %1 is the folder</comment>
        <translation>يمنح نقل Lumivane إلى %1 مكانًا دائمًا له وإدخالًا في قائمة تطبيقاتك.</translation>
    </message>
    <message>
        <source>A copy of Lumivane is already in %1. Replace it with this version?</source>
        <comment>Confirm replacing an existing direct-download install; %1 is the folder</comment>
        <translation>توجد نسخة من Lumivane في %1 بالفعل. هل تريد استبدالها بهذا الإصدار؟</translation>
    </message>
    <message>
        <source>The store version of Lumivane is already in %1. Replace it with this direct-download version?</source>
        <comment>Confirm replacing the store install; %1 is the folder</comment>
        <translation>إصدار المتجر من Lumivane موجود بالفعل في %1. هل تريد استبداله بهذا الإصدار المنزَّل مباشرةً؟</translation>
    </message>
    <message>
        <source>Lumivane could not be moved to the Applications folder.</source>
        <comment>Alert title when the self-move into Applications fails</comment>
        <translation>تعذّر نقل Lumivane إلى مجلد التطبيقات.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <comment>Button: copy the app into Applications and relaunch it</comment>
        <translation>نقل وإعادة التشغيل</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Button: show the app in its folder so it can be dragged</comment>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Button: dismiss the move-to-Applications offer</comment>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>Button: replace the existing app in Applications</comment>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button: keep the existing app</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button: dismiss the failure alert</comment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>lumivane::AudienceLinkBlock</name>
    <message>
        <source>Audience link</source>
        <translation>رابط الجمهور</translation>
    </message>
    <message>
        <source>On the Board</source>
        <translation>على اللوحة</translation>
    </message>
</context>
<context>
    <name>lumivane::BoardToolbar</name>
    <message>
        <source>Show or hide the library</source>
        <translation>إظهار المكتبة أو إخفاؤها</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>تحرير الرسالة…</translation>
    </message>
    <message>
        <source>Saved Board</source>
        <translation>لوحة محفوظة</translation>
    </message>
    <message>
        <source>Remove Saved Board</source>
        <translation>إزالة اللوحة المحفوظة</translation>
    </message>
    <message>
        <source>Save the sign on the board</source>
        <translation>حفظ اللوحة</translation>
    </message>
</context>
<context>
    <name>lumivane::CommentsSection</name>
    <message>
        <source>Comments</source>
        <translation>التعليقات</translation>
    </message>
    <message>
        <source>Accept Comments</source>
        <translation>قبول التعليقات</translation>
    </message>
    <message>
        <source>Off stops and clears audience comments.</source>
        <translation>الإيقاف يوقف تعليقات الجمهور ويمسحها.</translation>
    </message>
    <message>
        <source>Comment Display</source>
        <translation>عرض التعليقات</translation>
    </message>
    <message>
        <source>Desktop Overlay</source>
        <translation>تراكب سطح المكتب</translation>
    </message>
    <message>
        <source>Comments sweep the desktop itself — one transparent layer per display.</source>
        <translation>تعبر التعليقات سطح المكتب نفسه — طبقة شفافة واحدة لكل شاشة.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>lumivane::DisplayRoleRow</name>
    <message>
        <source>Not Connected</source>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>lumivane::EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>lumivane::LANConnectionStatus</name>
    <message>
        <source>Same Wi-Fi</source>
        <translation>شبكة Wi-Fi نفسها</translation>
    </message>
</context>
<context>
    <name>lumivane::MainWindow</name>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>العودة إلى الرسالة</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>تم الاستئناف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>lumivane::MeetingPage</name>
    <message>
        <source>Share Window</source>
        <translation>نافذة المشاركة</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>إبقاء في المقدمة</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Freeform</source>
        <comment>share window aspect: unconstrained resize</comment>
        <translation>حر</translation>
    </message>
    <message>
        <source>Share the window in Zoom or Meet — only the board is shown.</source>
        <translation>شارك النافذة في Zoom أو Meet — تظهر اللوحة فقط.</translation>
    </message>
</context>
<context>
    <name>lumivane::MenuBar</name>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>Menu title</comment>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>نافذة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>lumivane::NetworkSection</name>
    <message>
        <source>Phones on the same network can post comments that sweep across the board.</source>
        <translation>يمكن للهواتف على الشبكة نفسها نشر تعليقات تعبر اللوحة.</translation>
    </message>
</context>
<context>
    <name>lumivane::PanelPlaceholder</name>
    <message>
        <source>Coming soon</source>
        <translation>قريبًا</translation>
    </message>
</context>
<context>
    <name>lumivane::PanelTimerRow</name>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
</context>
<context>
    <name>lumivane::PasswordStatusLabel</name>
    <message>
        <source>Password Required</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>بدون كلمة مرور</translation>
    </message>
</context>
<context>
    <name>lumivane::PresetMessagesPage</name>
    <message>
        <source>Preset Messages</source>
        <translation>رسائل جاهزة</translation>
    </message>
    <message>
        <source>Shows text using the current appearance.</source>
        <translation>يعرض النص بالمظهر الحالي.</translation>
    </message>
</context>
<context>
    <name>lumivane::QRDisplayControls</name>
    <message>
        <source>Placement</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Corner</source>
        <comment>QR placement: card at bottom-left</comment>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>QR placement: fills the board</comment>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Draw with LEDs</source>
        <translation>الرسم بمصابيح LED</translation>
    </message>
    <message>
        <source>Show Link QR on Board</source>
        <translation>عرض رمز QR للرابط على اللوحة</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>عرض رمز QR</translation>
    </message>
</context>
<context>
    <name>lumivane::QRPanel</name>
    <message>
        <source>Link URL</source>
        <translation>عنوان URL للرابط</translation>
    </message>
    <message>
        <source>Link URL</source>
        <comment>QR board: destination field</comment>
        <translation>عنوان URL للرابط</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>العودة إلى الرسالة</translation>
    </message>
    <message>
        <source>Phones scan the code straight off the board — shorter links keep the modules larger and scan more easily.</source>
        <comment>QR board: usage hint</comment>
        <translation>تمسح الهواتف الرمز مباشرةً من اللوحة — الروابط الأقصر تُبقي الوحدات أكبر وتسهّل المسح.</translation>
    </message>
</context>
<context>
    <name>lumivane::RecentMessageButton</name>
    <message>
        <source>Save Sign</source>
        <translation>حفظ اللوحة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>lumivane::RecentMessagesPage</name>
    <message>
        <source>Recent Messages</source>
        <translation>الرسائل الأخيرة</translation>
    </message>
    <message>
        <source>Shows text using the current appearance.</source>
        <translation>يعرض النص بالمظهر الحالي.</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>مسح الرسائل الأخيرة</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>عرض المزيد</translation>
    </message>
    <message>
        <source>Show Less</source>
        <translation>عرض أقل</translation>
    </message>
</context>
<context>
    <name>lumivane::RemoteControlPanel</name>
    <message>
        <source>Admin Controls</source>
        <translation>عناصر تحكم المسؤول</translation>
    </message>
    <message>
        <source>Audience links are controlled separately.</source>
        <translation>يتم التحكم في روابط الجمهور بشكل منفصل.</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>كلمة المرور (اختيارية)</translation>
    </message>
    <message>
        <source>When set, phones must enter this password to control the board.</source>
        <translation>عند تعيينها، يجب على الهواتف إدخال كلمة المرور هذه للتحكم في اللوحة.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Control page</source>
        <translation>صفحة التحكم</translation>
    </message>
</context>
<context>
    <name>lumivane::RemoteLink</name>
    <message>
        <source>Copy Address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>فتح في المتصفح</translation>
    </message>
</context>
<context>
    <name>lumivane::RemotePanel</name>
    <message>
        <source>Audience link</source>
        <translation>رابط الجمهور</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>عن بُعد</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلي</translation>
    </message>
    <message>
        <source>No audience link is active.</source>
        <translation>لا يوجد رابط جمهور نشط.</translation>
    </message>
</context>
<context>
    <name>lumivane::RoomPasswordBlock</name>
    <message>
        <source>Password (optional)</source>
        <translation>كلمة المرور (اختيارية)</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>رمز PIN جديد</translation>
    </message>
    <message>
        <source>When set, phones must enter this password to open the board page.</source>
        <translation>عند تعيينها، يجب على الهواتف إدخال كلمة المرور هذه لفتح صفحة اللوحة.</translation>
    </message>
</context>
<context>
    <name>lumivane::RoomSection</name>
    <message>
        <source>Anyone who scans the link can post — no shared Wi-Fi needed.</source>
        <translation>يمكن لأي شخص يمسح الرابط النشر — دون الحاجة إلى شبكة Wi-Fi مشتركة.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Creating comment room…</source>
        <translation>جارٍ إنشاء غرفة التعليقات…</translation>
    </message>
    <message>
        <source>Can't reach %1 — retrying…</source>
        <translation>تعذّر الوصول إلى %1 — جارٍ إعادة المحاولة…</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>lumivane::SavedSignRow</name>
    <message>
        <source>Applied</source>
        <translation>مُطبَّق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>lumivane::SavedSignsPage</name>
    <message>
        <source>Saved Board</source>
        <translation>لوحة محفوظة</translation>
    </message>
    <message>
        <source>Text &amp; Appearance</source>
        <translation>النص والمظهر</translation>
    </message>
    <message>
        <source>Showing QR Code</source>
        <translation>يُعرض رمز QR</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Save the sign on the board</source>
        <translation>حفظ اللوحة</translation>
    </message>
</context>
<context>
    <name>lumivane::ScreensPage</name>
    <message>
        <source>Wallpaper stays behind desktop icons.</source>
        <translation>تبقى الخلفية خلف أيقونات سطح المكتب.</translation>
    </message>
    <message>
        <source>Board Display fills the screen. Press Esc to leave.</source>
        <translation>تملأ شاشة اللوحة الشاشة. اضغط على Esc للخروج.</translation>
    </message>
    <message>
        <source>Restore Desktop Controls</source>
        <translation>استعادة عناصر التحكم في سطح المكتب</translation>
    </message>
</context>
<context>
    <name>lumivane::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>إظهار الثواني</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>تقليل الحركة</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>زيادة التباين</translation>
    </message>
    <message>
        <source>Dim Flashing Lights</source>
        <translation>تخفيف الأضواء الوامضة</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>التراكب</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
</context>
<context>
    <name>lumivane::ShareWindow</name>
    <message>
        <source>Lumivane Board</source>
        <comment>share window title — the name Zoom/Meet show</comment>
        <translation>لوحة Lumivane</translation>
    </message>
</context>
<context>
    <name>lumivane::SignEditor</name>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
</context>
<context>
    <name>lumivane::SignField</name>
    <message>
        <source>Edit Message…</source>
        <translation>تحرير الرسالة…</translation>
    </message>
</context>
<context>
    <name>lumivane::SignInspector</name>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>تحرير الرسالة…</translation>
    </message>
    <message>
        <source>QR codes use their own colors.</source>
        <translation>تستخدم رموز QR ألوانها الخاصة.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Effects require Still mode.</source>
        <translation>تتطلب التأثيرات وضع «ثابت».</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>LED Shape</source>
        <translation>شكل LED</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>التأثير</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Bouncing Balls</source>
        <comment>Ambient board effect: roaming balls</comment>
        <translation>كرات مرتدة</translation>
    </message>
</context>
<context>
    <name>lumivane::SignInspectorFont</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Back to System Font</source>
        <translation>العودة إلى خط النظام</translation>
    </message>
</context>
<context>
    <name>lumivane::SignLibrary</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>المحفوظة</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>Delete this saved sign?</source>
        <translation>هل تريد حذف هذه اللوحة المحفوظة؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Clear all recent messages?</source>
        <translation>هل تريد مسح كل الرسائل الأخيرة؟</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>lumivane::TimePanel</name>
    <message>
        <source>Showing</source>
        <comment>Time panel: what the board shows now</comment>
        <translation>المعروض</translation>
    </message>
    <message>
        <source>Selection starts the display.</source>
        <comment>Time panel: choosing a tile shows it</comment>
        <translation>يبدأ العرض عند الاختيار.</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>عرض الثواني</translation>
    </message>
    <message>
        <source>Countdown Duration</source>
        <translation>مدة العد التنازلي</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>إعادة ضبط المؤقت</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>العودة إلى الرسالة</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>إيقاف المؤقت مؤقتًا</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>تشغيل المؤقت</translation>
    </message>
    <message>
        <source>No. %1</source>
        <comment>Time panel: the number overlay's value</comment>
        <translation>رقم %1</translation>
    </message>
</context>
<context>
    <name>lumivane::TimerReadout</name>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Remaining</source>
        <comment>Timer readout: countdown</comment>
        <translation>المتبقي</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <comment>Timer readout: stopwatch</comment>
        <translation>المنقضي</translation>
    </message>
</context>
<context>
    <name>lumivane::TrayPanel</name>
    <message>
        <source>Open Lumivane</source>
        <translation>فتح Lumivane</translation>
    </message>
    <message>
        <source>Stop Board</source>
        <translation>إيقاف اللوحة</translation>
    </message>
    <message>
        <source>Clear Board</source>
        <translation>مسح اللوحة</translation>
    </message>
</context>
</TS>