<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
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
        <translation>Bahnen</translation>
    </message>
    <message>
        <source>Ticker</source>
        <comment>Audience comment mode: bottom strip</comment>
        <translation>Laufband</translation>
    </message>
    <message>
        <source>Float</source>
        <comment>Audience comment mode: rise and fade</comment>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Banner</source>
        <comment>Audience comment mode: letterbox bar</comment>
        <translation>Banner</translation>
    </message>
</context>
<context>
    <name>AudienceLiveRelay</name>
    <message>
        <source>No comment-room service is configured.</source>
        <comment>Status of the internet comment room when no relay service address is set</comment>
        <translation>Es ist kein Kommentarraum-Dienst eingerichtet.</translation>
    </message>
    <message>
        <source>To use one, set its address as “%1” in %2 and choose Remote again.</source>
        <comment>How to configure the internet comment room's relay service: %1 is the setting's name, %2 the settings file</comment>
        <translation>Um einen zu nutzen, tragen Sie seine Adresse als „%1“ in %2 ein und wählen Sie erneut „Remote“.</translation>
    </message>
</context>
<context>
    <name>BoardBackground</name>
    <message>
        <source>Black board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Schwarze Tafel</translation>
    </message>
    <message>
        <source>Navy-black board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Marineschwarze Tafel</translation>
    </message>
    <message>
        <source>Charcoal board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Anthrazitfarbene Tafel</translation>
    </message>
    <message>
        <source>Studio blue board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Studioblaue Tafel</translation>
    </message>
    <message>
        <source>Burgundy board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Weinrote Tafel</translation>
    </message>
    <message>
        <source>Forest board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Waldgrüne Tafel</translation>
    </message>
    <message>
        <source>Indigo board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Indigofarbene Tafel</translation>
    </message>
    <message>
        <source>Ambient board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Stimmungstafel</translation>
    </message>
    <message>
        <source>Disco wall board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Discowand</translation>
    </message>
    <message>
        <source>Matrix grid</source>
        <comment>VoiceOver: board background</comment>
        <translation>Matrixraster</translation>
    </message>
    <message>
        <source>EQ</source>
        <comment>VoiceOver: board background</comment>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Custom board color</source>
        <comment>VoiceOver: custom board background</comment>
        <translation>Eigene Tafelfarbe</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Display Destinations</source>
        <translation>Anzeigeziele</translation>
    </message>
    <message>
        <source>Desktop Wallpaper</source>
        <translation>Schreibtischhintergrund</translation>
    </message>
    <message>
        <source>Board Display</source>
        <translation>Tafel-Bildschirm</translation>
    </message>
    <message>
        <source>Reset Presentation</source>
        <translation>Präsentation zurücksetzen</translation>
    </message>
    <message>
        <source>Meeting Share</source>
        <translation>Meeting-Freigabe</translation>
    </message>
    <message>
        <source>Share Window</source>
        <comment>open the meeting-share window</comment>
        <translation>Freigabefenster</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <comment>share window floats above other windows</comment>
        <translation>Im Vordergrund halten</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>share window aspect ratio</comment>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Freeform</source>
        <comment>share window aspect: unconstrained resize</comment>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Participation &amp; Remote</source>
        <translation>Teilnahme &amp; Fernsteuerung</translation>
    </message>
    <message>
        <source>Admin Controls</source>
        <translation>Admin-Steuerung</translation>
    </message>
    <message>
        <source>Audience Comments</source>
        <comment>LAN remote: audience comment toggle</comment>
        <translation>Publikumskommentare</translation>
    </message>
    <message>
        <source>Comment Display</source>
        <comment>LAN remote: comment layout picker</comment>
        <translation>Kommentaranzeige</translation>
    </message>
    <message>
        <source>Desktop Overlay</source>
        <comment>LAN remote: comments float over the shared screen</comment>
        <translation>Schreibtisch-Overlay</translation>
    </message>
    <message>
        <source>Audience link</source>
        <comment>LAN remote: audience page label</comment>
        <translation>Publikumslink</translation>
    </message>
    <message>
        <source>Copy Audience Link</source>
        <comment>LAN remote: copy audience URL</comment>
        <translation>Publikumslink kopieren</translation>
    </message>
    <message>
        <source>Open Audience Page</source>
        <comment>LAN remote: open audience URL</comment>
        <translation>Publikumsseite öffnen</translation>
    </message>
    <message>
        <source>Control page</source>
        <comment>LAN remote: operator page label</comment>
        <translation>Steuerungsseite</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>Nachricht bearbeiten …</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Saved Board</source>
        <translation>Gespeicherte Tafel</translation>
    </message>
    <message>
        <source>Stop Board</source>
        <translation>Tafel anhalten</translation>
    </message>
    <message>
        <source>Clear Board</source>
        <translation>Tafel leeren</translation>
    </message>
    <message>
        <source>Bouncing Balls</source>
        <comment>Ambient board effect: roaming balls</comment>
        <translation>Hüpfende Bälle</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>Timer anhalten</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Optik</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Einblendung</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Countdown Duration</source>
        <translation>Countdown-Dauer</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>QR board: feature name</comment>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>Zurück zur Nachricht</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>Letzte Nachrichten löschen</translation>
    </message>
</context>
<context>
    <name>ColorMode</name>
    <message>
        <source>White LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>Weiße LEDs</translation>
    </message>
    <message>
        <source>Warm white LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>Warmweiße LEDs</translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>Rote LEDs</translation>
    </message>
    <message>
        <source>Pink LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>Rosa LEDs</translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>Blaue LEDs</translation>
    </message>
    <message>
        <source>Green LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>Grüne LEDs</translation>
    </message>
    <message>
        <source>Rainbow LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>Regenbogen-LEDs</translation>
    </message>
    <message>
        <source>Custom LED color</source>
        <comment>VoiceOver: custom glyph color</comment>
        <translation>Eigene LED-Farbe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Turns this computer into a programmable LED sign.</source>
        <translation>Macht diesen Computer zu einem programmierbaren LED-Schild.</translation>
    </message>
</context>
<context>
    <name>CommentOverlay</name>
    <message>
        <source>Comments over the desktop need a compositing window manager.</source>
        <comment>Status of the desktop comment overlay when the desktop cannot show transparent windows</comment>
        <translation>Kommentare über dem Schreibtisch brauchen einen Compositing-Fenstermanager.</translation>
    </message>
</context>
<context>
    <name>DisplayRole</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Desktop Wallpaper</source>
        <translation>Schreibtischhintergrund</translation>
    </message>
    <message>
        <source>Board Display</source>
        <translation>Tafel-Bildschirm</translation>
    </message>
</context>
<context>
    <name>DynamicOverlayKind</name>
    <message>
        <source>Off</source>
        <comment>Overlay kind: none</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Overlay kind: clock</comment>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>Overlay kind: number</comment>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Countdown</source>
        <comment>Overlay kind: countdown timer</comment>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <comment>Overlay kind: stopwatch</comment>
        <translation>Stoppuhr</translation>
    </message>
</context>
<context>
    <name>FirstLaunchMessage</name>
    <message>
        <source>Click Me!</source>
        <comment>First-launch sign text — clicking the board edits it</comment>
        <translation>Klick mich!</translation>
    </message>
</context>
<context>
    <name>GlyphColor</name>
    <message>
        <source>Orange LEDs</source>
        <translation>Orange LEDs</translation>
    </message>
    <message>
        <source>Purple LEDs</source>
        <translation>Violette LEDs</translation>
    </message>
    <message>
        <source>Cyan LEDs</source>
        <translation>Cyan LEDs</translation>
    </message>
    <message>
        <source>Yellow LEDs</source>
        <translation>Gelbe LEDs</translation>
    </message>
</context>
<context>
    <name>InspectorNavigation</name>
    <message>
        <source>Text</source>
        <comment>Format pane tab</comment>
        <translation>Text</translation>
    </message>
    <message>
        <source>LED</source>
        <comment>Format pane tab</comment>
        <translation>LED</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Format pane tab</comment>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Screens</source>
        <comment>Display Destinations pane tab</comment>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>Display Destinations pane tab</comment>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Audience</source>
        <comment>Participation &amp; Remote pane tab</comment>
        <translation>Publikum</translation>
    </message>
    <message>
        <source>Admin Controls</source>
        <comment>Participation &amp; Remote pane tab</comment>
        <translation>Admin-Steuerung</translation>
    </message>
</context>
<context>
    <name>InstalledFonts</name>
    <message>
        <source>Unavailable — </source>
        <comment>A previously selected device font is no longer available</comment>
        <translation>Nicht verfügbar – </translation>
    </message>
</context>
<context>
    <name>LANAudiencePage</name>
    <message>
        <source>Comment to the board</source>
        <translation>Kommentar an die Tafel</translation>
    </message>
    <message>
        <source>Comments are off right now.</source>
        <translation>Kommentare sind gerade ausgeschaltet.</translation>
    </message>
    <message>
        <source>Comments sweep across the board once, then fade.</source>
        <translation>Kommentare ziehen einmal über die Tafel und verblassen dann.</translation>
    </message>
    <message>
        <source>Keep it friendly — inappropriate comments may be blocked.</source>
        <translation>Bleib freundlich – unangemessene Kommentare können blockiert werden.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>© %1 Lumivane</source>
        <translation>© %1 Lumivane</translation>
    </message>
    <message>
        <source>👋 Hello!</source>
        <translation>👋 Hallo!</translation>
    </message>
    <message>
        <source>👏 Nice!</source>
        <translation>👏 Toll!</translation>
    </message>
    <message>
        <source>🔥 Awesome!</source>
        <translation>🔥 Großartig!</translation>
    </message>
    <message>
        <source>🎉 Congrats!</source>
        <translation>🎉 Glückwunsch!</translation>
    </message>
    <message>
        <source>😂 LOL</source>
        <translation>😂 LOL</translation>
    </message>
    <message>
        <source>❤️ Love it!</source>
        <translation>❤️ Gefällt mir!</translation>
    </message>
</context>
<context>
    <name>LANCommentForm</name>
    <message>
        <source>Stream a comment</source>
        <translation>Kommentar schreiben</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentieren</translation>
    </message>
</context>
<context>
    <name>LANConnectionStatus</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>LANPage</name>
    <message>
        <source>Not sent. Try again in a moment.</source>
        <translation>Nicht gesendet. Bitte gleich noch einmal versuchen.</translation>
    </message>
</context>
<context>
    <name>LANRemotePage</name>
    <message>
        <source>Board preview</source>
        <comment>LAN remote: live sign image alt</comment>
        <translation>Vorschau der Tafel</translation>
    </message>
    <message>
        <source>Board controls</source>
        <comment>LAN remote: tab rail label</comment>
        <translation>Tafelsteuerung</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>LAN remote tab</comment>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>LAN remote tab</comment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>LAN remote tab</comment>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>LAN remote tab</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Enter a message</source>
        <comment>Message field placeholder</comment>
        <translation>Nachricht eingeben</translation>
    </message>
    <message>
        <source>Send</source>
        <comment>LAN remote: send button</comment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Template messages</source>
        <comment>LAN remote: preset heading</comment>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Audience comments</source>
        <comment>LAN remote: comment section heading</comment>
        <translation>Publikumskommentare</translation>
    </message>
    <message>
        <source>Comments sweep across the board once, then fade.</source>
        <comment>LAN remote: comment explainer</comment>
        <translation>Kommentare ziehen einmal über die Tafel und verblassen dann.</translation>
    </message>
    <message>
        <source>Look</source>
        <comment>Sign option group</comment>
        <translation>Optik</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>Sign option group</comment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Font</source>
        <comment>Sign option group</comment>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Sign option group</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Sign option group</comment>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Sign option group</comment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Sign option group</comment>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>Sign option group</comment>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>LAN remote: overlay off</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>LAN remote: number field</comment>
        <translation>Zahl</translation>
    </message>
</context>
<context>
    <name>ObjectRenderError</name>
    <message>
        <source>Couldn't prepare the LED objects. Check the canvas and image assets.</source>
        <comment>Object renderer: invalid canvas or unavailable source</comment>
        <translation>Die LED-Objekte konnten nicht vorbereitet werden. Prüfen Sie die Leinwand und die Bilddateien.</translation>
    </message>
    <message>
        <source>Couldn't render the LED objects. Your board is still saved.</source>
        <comment>Object editor: GPU or source preparation failed</comment>
        <translation>Die LED-Objekte konnten nicht dargestellt werden. Ihre Tafel ist weiterhin gespeichert.</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Format</source>
        <comment>Inspector pane</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Clock &amp; QR</source>
        <comment>Inspector pane</comment>
        <translation>Uhr &amp; QR</translation>
    </message>
    <message>
        <source>Display Destinations</source>
        <comment>Inspector pane</comment>
        <translation>Anzeigeziele</translation>
    </message>
    <message>
        <source>Participation &amp; Remote</source>
        <comment>Inspector pane</comment>
        <translation>Teilnahme &amp; Fernsteuerung</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Toolbar pane button</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Clock &amp; QR</source>
        <comment>Toolbar pane button</comment>
        <translation>Uhr &amp; QR</translation>
    </message>
    <message>
        <source>Displays</source>
        <comment>Toolbar pane button</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Participation</source>
        <comment>Toolbar pane button</comment>
        <translation>Teilnahme</translation>
    </message>
</context>
<context>
    <name>PlaybackMode</name>
    <message>
        <source>Scrolling</source>
        <comment>Playback mode picker</comment>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Still</source>
        <comment>Playback mode picker</comment>
        <translation>Stehend</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QRBoard</name>
    <message>
        <source>Link Required</source>
        <translation>Link erforderlich</translation>
    </message>
    <message>
        <source>This link is too long to encode.</source>
        <translation>Dieser Link ist zu lang für einen QR-Code.</translation>
    </message>
    <message>
        <source>QR Code Too Large</source>
        <translation>QR-Code zu groß</translation>
    </message>
    <message>
        <source>Ready to Show</source>
        <translation>Bereit zum Anzeigen</translation>
    </message>
    <message>
        <source>Showing QR Code</source>
        <translation>QR-Code wird angezeigt</translation>
    </message>
</context>
<context>
    <name>RecipeColorMode</name>
    <message>
        <source>White LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>Weiße LEDs</translation>
    </message>
    <message>
        <source>Warm white LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>Warmweiße LEDs</translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>Rote LEDs</translation>
    </message>
    <message>
        <source>Pink LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>Rosa LEDs</translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>Blaue LEDs</translation>
    </message>
    <message>
        <source>Green LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>Grüne LEDs</translation>
    </message>
    <message>
        <source>Rainbow LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>Regenbogen-LEDs</translation>
    </message>
</context>
<context>
    <name>RemoteQRCode</name>
    <message>
        <source>Live Link</source>
        <translation>Live-Link</translation>
    </message>
</context>
<context>
    <name>SavedSign</name>
    <message>
        <source>Mirror</source>
        <comment>Saved sign summary: mirrored text</comment>
        <translation>Gespiegelt</translation>
    </message>
</context>
<context>
    <name>SavedSigns</name>
    <message>
        <source>Delete</source>
        <comment>Undo action: delete a saved sign</comment>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ScrollAxis</name>
    <message>
        <source>Horizontal</source>
        <comment>Scroll direction picker</comment>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>Scroll direction picker</comment>
        <translation>Senkrecht</translation>
    </message>
</context>
<context>
    <name>SecondLaunch</name>
    <message>
        <source>Lumivane cannot start: it cannot make the socket that keeps one copy running.</source>
        <translation>Lumivane kann nicht starten: Der Socket, der nur eine laufende Kopie zulässt, lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Lumivane is already running but does not respond.</source>
        <translation>Lumivane läuft bereits, reagiert aber nicht.</translation>
    </message>
    <message>
        <source>Quit the running copy, or end it from a system monitor, then open Lumivane again.</source>
        <translation>Beenden Sie die laufende Kopie, notfalls über die Systemüberwachung, und öffnen Sie Lumivane dann erneut.</translation>
    </message>
</context>
<context>
    <name>SettingsWriteAlert</name>
    <message>
        <source>Lumivane cannot save its settings.</source>
        <translation>Lumivane kann seine Einstellungen nicht speichern.</translation>
    </message>
    <message>
        <source>Changes made now, saved signs included, are lost at quit unless the file can be written again.</source>
        <translation>Änderungen von jetzt an, auch gespeicherte Tafeln, gehen beim Beenden verloren, solange die Datei nicht wieder geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>SignContent</name>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>SignWindows</name>
    <message>
        <source>Not Connected</source>
        <comment>designated display is unplugged</comment>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>SpeedPreset</name>
    <message>
        <source>Slow</source>
        <comment>Sign composer: slow scroll speed preset</comment>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Sign composer: normal scroll speed preset</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Sign composer: fast scroll speed preset</comment>
        <translation>Schnell</translation>
    </message>
</context>
<context>
    <name>TemplateMessages</name>
    <message>
        <source>Welcome!</source>
        <comment>Sign preset</comment>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Now open</source>
        <comment>Sign preset</comment>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Now closed</source>
        <comment>Sign preset</comment>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <comment>Sign preset</comment>
        <translation>Danke!</translation>
    </message>
    <message>
        <source>Happy birthday!</source>
        <comment>Sign preset</comment>
        <translation>Alles Gute zum Geburtstag!</translation>
    </message>
    <message>
        <source>Be right back</source>
        <comment>Sign preset</comment>
        <translation>Bin gleich zurück</translation>
    </message>
</context>
<context>
    <name>TextEffect</name>
    <message>
        <source>Off</source>
        <comment>Danmaku text effect: none</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Blink</source>
        <comment>Danmaku text effect: blink</comment>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Fade</source>
        <comment>Danmaku text effect: fade</comment>
        <translation>Verblassen</translation>
    </message>
    <message>
        <source>Spark</source>
        <comment>Danmaku text effect: spark</comment>
        <translation>Funken</translation>
    </message>
    <message>
        <source>Flame</source>
        <comment>Danmaku text effect: flame</comment>
        <translation>Flamme</translation>
    </message>
    <message>
        <source>Wave</source>
        <comment>Danmaku text effect: wave</comment>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Matrix</source>
        <comment>Danmaku text effect: matrix rain</comment>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Glitch</source>
        <comment>Danmaku text effect: glitch</comment>
        <translation>Störung</translation>
    </message>
    <message>
        <source>No text effect</source>
        <comment>VoiceOver: danmaku text effect off</comment>
        <translation>Kein Texteffekt</translation>
    </message>
</context>
<context>
    <name>TextSizePreset</name>
    <message>
        <source>Small</source>
        <comment>Sign composer: small text size preset</comment>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Sign composer: medium text size preset</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <comment>Sign composer: large text size preset</comment>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <source>Password (optional)</source>
        <translation>Passwort (optional)</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Einblendung</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Optik</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send the message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>lumivane</name>
    <message>
        <source>Back to Message</source>
        <translation>Zurück zur Nachricht</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>Letzte Nachrichten löschen</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Einblendung</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Optik</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send the message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>lumivane::AppCommands</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>This copy of Lumivane is updated by the package manager that installed it.</source>
        <comment>Check for Updates without a release page</comment>
        <translation>Diese Kopie von Lumivane wird von der Paketverwaltung aktualisiert, mit der sie installiert wurde.</translation>
    </message>
    <message>
        <source>About Lumivane</source>
        <translation>Über Lumivane</translation>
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
        <translation>Über Lumivane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>View menu: hide all editing chrome</comment>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>Tray Panel</source>
        <comment>Window menu: the tray's panel as a window, where there is no tray</comment>
        <translation>Tray-Bedienfeld</translation>
    </message>
    <message>
        <source>Lumivane Help</source>
        <translation>Lumivane-Hilfe</translation>
    </message>
    <message>
        <source>Move to Applications Folder…</source>
        <translation>In den Programme-Ordner verschieben …</translation>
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
        <translation>Lumivane öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <comment>tray menu item that opens the tray's panel</comment>
        <translation>Bedienfeld öffnen</translation>
    </message>
</context>
<context>
    <name>lumivane::ApplicationMover</name>
    <message>
        <source>Move Lumivane to the Applications folder?</source>
        <comment>Alert title when the app runs outside Applications</comment>
        <translation>Lumivane in den Programme-Ordner verschieben?</translation>
    </message>
    <message>
        <source>Moving Lumivane into %1 gives it a permanent home and an entry in your applications menu.</source>
        <comment>Alert body explaining what moving to Applications gives; %1 is the folder</comment>
        <translation>In %1 hat Lumivane einen festen Platz und einen Eintrag in Ihrem Anwendungsmenü.</translation>
    </message>
    <message>
        <source>A copy of Lumivane is already in %1. Replace it with this version?</source>
        <comment>Confirm replacing an existing direct-download install; %1 is the folder</comment>
        <translation>In %1 befindet sich bereits eine Kopie von Lumivane. Durch diese Version ersetzen?</translation>
    </message>
    <message>
        <source>The store version of Lumivane is already in %1. Replace it with this direct-download version?</source>
        <comment>Confirm replacing the store install; %1 is the folder</comment>
        <translation>Die Store-Version von Lumivane befindet sich bereits in %1. Durch diese direkt heruntergeladene Version ersetzen?</translation>
    </message>
    <message>
        <source>Lumivane could not be moved to the Applications folder.</source>
        <comment>Alert title when the self-move into Applications fails</comment>
        <translation>Lumivane konnte nicht in den Programme-Ordner verschoben werden.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <comment>Button: copy the app into Applications and relaunch it</comment>
        <translation>Verschieben und neu starten</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Button: show the app in its folder so it can be dragged</comment>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Button: dismiss the move-to-Applications offer</comment>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>Button: replace the existing app in Applications</comment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button: keep the existing app</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button: dismiss the failure alert</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lumivane::AudienceLinkBlock</name>
    <message>
        <source>Audience link</source>
        <translation>Publikumslink</translation>
    </message>
    <message>
        <source>On the Board</source>
        <translation>Auf der Tafel</translation>
    </message>
</context>
<context>
    <name>lumivane::BoardToolbar</name>
    <message>
        <source>Show or hide the library</source>
        <translation>Bibliothek ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>Nachricht bearbeiten …</translation>
    </message>
    <message>
        <source>Saved Board</source>
        <translation>Gespeicherte Tafel</translation>
    </message>
    <message>
        <source>Remove Saved Board</source>
        <translation>Gespeicherte Tafel entfernen</translation>
    </message>
    <message>
        <source>Save the sign on the board</source>
        <translation>Die Tafel speichern</translation>
    </message>
</context>
<context>
    <name>lumivane::CommentsSection</name>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Accept Comments</source>
        <translation>Kommentare annehmen</translation>
    </message>
    <message>
        <source>Off stops and clears audience comments.</source>
        <translation>„Aus“ stoppt und löscht die Publikumskommentare.</translation>
    </message>
    <message>
        <source>Comment Display</source>
        <translation>Kommentaranzeige</translation>
    </message>
    <message>
        <source>Desktop Overlay</source>
        <translation>Schreibtisch-Overlay</translation>
    </message>
    <message>
        <source>Comments sweep the desktop itself — one transparent layer per display.</source>
        <translation>Kommentare ziehen über den Schreibtisch selbst – eine transparente Ebene pro Bildschirm.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>lumivane::DisplayRoleRow</name>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>lumivane::EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>lumivane::LANConnectionStatus</name>
    <message>
        <source>Same Wi-Fi</source>
        <translation>Gleiches WLAN</translation>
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
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>Zurück zur Nachricht</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>lumivane::MeetingPage</name>
    <message>
        <source>Share Window</source>
        <translation>Freigabefenster</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Im Vordergrund halten</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Freeform</source>
        <comment>share window aspect: unconstrained resize</comment>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Share the window in Zoom or Meet — only the board is shown.</source>
        <translation>Das Fenster in Zoom oder Meet teilen – nur die Tafel ist zu sehen.</translation>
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
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>Menu title</comment>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>lumivane::NetworkSection</name>
    <message>
        <source>Phones on the same network can post comments that sweep across the board.</source>
        <translation>Smartphones im selben Netzwerk können Kommentare senden, die über die Tafel ziehen.</translation>
    </message>
</context>
<context>
    <name>lumivane::PanelPlaceholder</name>
    <message>
        <source>Coming soon</source>
        <translation>Demnächst</translation>
    </message>
</context>
<context>
    <name>lumivane::PanelTimerRow</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>lumivane::PasswordStatusLabel</name>
    <message>
        <source>Password Required</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Kein Passwort</translation>
    </message>
</context>
<context>
    <name>lumivane::PresetMessagesPage</name>
    <message>
        <source>Preset Messages</source>
        <translation>Vorlagen-Nachrichten</translation>
    </message>
    <message>
        <source>Shows text using the current appearance.</source>
        <translation>Zeigt den Text im aktuellen Erscheinungsbild.</translation>
    </message>
</context>
<context>
    <name>lumivane::QRDisplayControls</name>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>Corner</source>
        <comment>QR placement: card at bottom-left</comment>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>QR placement: fills the board</comment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Draw with LEDs</source>
        <translation>Mit LEDs zeichnen</translation>
    </message>
    <message>
        <source>Show Link QR on Board</source>
        <translation>Link-QR auf der Tafel anzeigen</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>QR-Code anzeigen</translation>
    </message>
</context>
<context>
    <name>lumivane::QRPanel</name>
    <message>
        <source>Link URL</source>
        <translation>Link-URL</translation>
    </message>
    <message>
        <source>Link URL</source>
        <comment>QR board: destination field</comment>
        <translation>Link-URL</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>Zurück zur Nachricht</translation>
    </message>
    <message>
        <source>Phones scan the code straight off the board — shorter links keep the modules larger and scan more easily.</source>
        <comment>QR board: usage hint</comment>
        <translation>Smartphones scannen den Code direkt von der Tafel – kürzere Links halten die Module größer und lassen sich leichter scannen.</translation>
    </message>
</context>
<context>
    <name>lumivane::RecentMessageButton</name>
    <message>
        <source>Save Sign</source>
        <translation>Tafel speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>lumivane::RecentMessagesPage</name>
    <message>
        <source>Recent Messages</source>
        <translation>Letzte Nachrichten</translation>
    </message>
    <message>
        <source>Shows text using the current appearance.</source>
        <translation>Zeigt den Text im aktuellen Erscheinungsbild.</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>Letzte Nachrichten löschen</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Show Less</source>
        <translation>Weniger anzeigen</translation>
    </message>
</context>
<context>
    <name>lumivane::RemoteControlPanel</name>
    <message>
        <source>Admin Controls</source>
        <translation>Admin-Steuerung</translation>
    </message>
    <message>
        <source>Audience links are controlled separately.</source>
        <translation>Publikumslinks werden separat gesteuert.</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Passwort (optional)</translation>
    </message>
    <message>
        <source>When set, phones must enter this password to control the board.</source>
        <translation>Wenn gesetzt, müssen Smartphones dieses Passwort eingeben, um die Tafel zu steuern.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Control page</source>
        <translation>Steuerungsseite</translation>
    </message>
</context>
<context>
    <name>lumivane::RemoteLink</name>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
</context>
<context>
    <name>lumivane::RemotePanel</name>
    <message>
        <source>Audience link</source>
        <translation>Publikumslink</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>No audience link is active.</source>
        <translation>Kein Publikumslink ist aktiv.</translation>
    </message>
</context>
<context>
    <name>lumivane::RoomPasswordBlock</name>
    <message>
        <source>Password (optional)</source>
        <translation>Passwort (optional)</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <source>When set, phones must enter this password to open the board page.</source>
        <translation>Wenn gesetzt, müssen Smartphones dieses Passwort eingeben, um die Tafelseite zu öffnen.</translation>
    </message>
</context>
<context>
    <name>lumivane::RoomSection</name>
    <message>
        <source>Anyone who scans the link can post — no shared Wi-Fi needed.</source>
        <translation>Wer den Link scannt, kann posten – kein gemeinsames WLAN nötig.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Creating comment room…</source>
        <translation>Kommentarraum wird erstellt …</translation>
    </message>
    <message>
        <source>Can't reach %1 — retrying…</source>
        <translation>%1 ist nicht erreichbar – neuer Versuch …</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>lumivane::SavedSignRow</name>
    <message>
        <source>Applied</source>
        <translation>Angewendet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>lumivane::SavedSignsPage</name>
    <message>
        <source>Saved Board</source>
        <translation>Gespeicherte Tafel</translation>
    </message>
    <message>
        <source>Text &amp; Appearance</source>
        <translation>Text &amp; Erscheinungsbild</translation>
    </message>
    <message>
        <source>Showing QR Code</source>
        <translation>QR-Code wird angezeigt</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Save the sign on the board</source>
        <translation>Die Tafel speichern</translation>
    </message>
</context>
<context>
    <name>lumivane::ScreensPage</name>
    <message>
        <source>Wallpaper stays behind desktop icons.</source>
        <translation>Der Hintergrund bleibt hinter den Schreibtischsymbolen.</translation>
    </message>
    <message>
        <source>Board Display fills the screen. Press Esc to leave.</source>
        <translation>Der Tafel-Bildschirm füllt den Bildschirm. Mit Esc verlassen.</translation>
    </message>
    <message>
        <source>Restore Desktop Controls</source>
        <translation>Schreibtischsteuerung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>lumivane::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>Bewegung reduzieren</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>Dim Flashing Lights</source>
        <translation>Blinkende Lichter abdunkeln</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Einblendung</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Optik</translation>
    </message>
</context>
<context>
    <name>lumivane::ShareWindow</name>
    <message>
        <source>Lumivane Board</source>
        <comment>share window title — the name Zoom/Meet show</comment>
        <translation>Lumivane-Tafel</translation>
    </message>
</context>
<context>
    <name>lumivane::SignEditor</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>lumivane::SignField</name>
    <message>
        <source>Edit Message…</source>
        <translation>Nachricht bearbeiten …</translation>
    </message>
</context>
<context>
    <name>lumivane::SignInspector</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>Nachricht bearbeiten …</translation>
    </message>
    <message>
        <source>QR codes use their own colors.</source>
        <translation>QR-Codes verwenden eigene Farben.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Effects require Still mode.</source>
        <translation>Effekte erfordern den Modus „Stehend“.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>LED Shape</source>
        <translation>LED-Form</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Bouncing Balls</source>
        <comment>Ambient board effect: roaming balls</comment>
        <translation>Hüpfende Bälle</translation>
    </message>
</context>
<context>
    <name>lumivane::SignInspectorFont</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Back to System Font</source>
        <translation>Zurück zur Systemschrift</translation>
    </message>
</context>
<context>
    <name>lumivane::SignLibrary</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Delete this saved sign?</source>
        <translation>Diese gespeicherte Tafel löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear all recent messages?</source>
        <translation>Alle letzten Nachrichten löschen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lumivane::TimePanel</name>
    <message>
        <source>Showing</source>
        <comment>Time panel: what the board shows now</comment>
        <translation>Angezeigt</translation>
    </message>
    <message>
        <source>Selection starts the display.</source>
        <comment>Time panel: choosing a tile shows it</comment>
        <translation>Die Auswahl startet die Anzeige.</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Countdown Duration</source>
        <translation>Countdown-Dauer</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>Zurück zur Nachricht</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>Timer anhalten</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>No. %1</source>
        <comment>Time panel: the number overlay's value</comment>
        <translation>Nr. %1</translation>
    </message>
</context>
<context>
    <name>lumivane::TimerReadout</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Remaining</source>
        <comment>Timer readout: countdown</comment>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <comment>Timer readout: stopwatch</comment>
        <translation>Verstrichen</translation>
    </message>
</context>
<context>
    <name>lumivane::TrayPanel</name>
    <message>
        <source>Open Lumivane</source>
        <translation>Lumivane öffnen</translation>
    </message>
    <message>
        <source>Stop Board</source>
        <translation>Tafel anhalten</translation>
    </message>
    <message>
        <source>Clear Board</source>
        <translation>Tafel leeren</translation>
    </message>
</context>
</TS>