<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja">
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
        <translation>レーン</translation>
    </message>
    <message>
        <source>Ticker</source>
        <comment>Audience comment mode: bottom strip</comment>
        <translation>ティッカー</translation>
    </message>
    <message>
        <source>Float</source>
        <comment>Audience comment mode: rise and fade</comment>
        <translation>フロート</translation>
    </message>
    <message>
        <source>Banner</source>
        <comment>Audience comment mode: letterbox bar</comment>
        <translation>バナー</translation>
    </message>
</context>
<context>
    <name>AudienceLiveRelay</name>
    <message>
        <source>No comment-room service is configured.</source>
        <comment>Status of the internet comment room when no relay service address is set</comment>
        <translation>コメントルームのサービスが設定されていません。</translation>
    </message>
    <message>
        <source>To use one, set its address as “%1” in %2 and choose Remote again.</source>
        <comment>How to configure the internet comment room's relay service: %1 is the setting's name, %2 the settings file</comment>
        <translation>使用するには、%2 に「%1」としてアドレスを設定し、もう一度「リモート」を選んでください。</translation>
    </message>
</context>
<context>
    <name>BoardBackground</name>
    <message>
        <source>Black board</source>
        <comment>VoiceOver: board background</comment>
        <translation>黒いボード</translation>
    </message>
    <message>
        <source>Navy-black board</source>
        <comment>VoiceOver: board background</comment>
        <translation>ネイビーブラックのボード</translation>
    </message>
    <message>
        <source>Charcoal board</source>
        <comment>VoiceOver: board background</comment>
        <translation>チャコールのボード</translation>
    </message>
    <message>
        <source>Studio blue board</source>
        <comment>VoiceOver: board background</comment>
        <translation>スタジオブルーのボード</translation>
    </message>
    <message>
        <source>Burgundy board</source>
        <comment>VoiceOver: board background</comment>
        <translation>バーガンディのボード</translation>
    </message>
    <message>
        <source>Forest board</source>
        <comment>VoiceOver: board background</comment>
        <translation>フォレストグリーンのボード</translation>
    </message>
    <message>
        <source>Indigo board</source>
        <comment>VoiceOver: board background</comment>
        <translation>インディゴのボード</translation>
    </message>
    <message>
        <source>Ambient board</source>
        <comment>VoiceOver: board background</comment>
        <translation>アンビエントボード</translation>
    </message>
    <message>
        <source>Disco wall board</source>
        <comment>VoiceOver: board background</comment>
        <translation>ディスコウォール</translation>
    </message>
    <message>
        <source>Matrix grid</source>
        <comment>VoiceOver: board background</comment>
        <translation>マトリクスグリッド</translation>
    </message>
    <message>
        <source>EQ</source>
        <comment>VoiceOver: board background</comment>
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>Custom board color</source>
        <comment>VoiceOver: custom board background</comment>
        <translation>カスタムボードカラー</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>再開しました</translation>
    </message>
    <message>
        <source>Display Destinations</source>
        <translation>表示先</translation>
    </message>
    <message>
        <source>Desktop Wallpaper</source>
        <translation>デスクトップの壁紙</translation>
    </message>
    <message>
        <source>Board Display</source>
        <translation>ボードディスプレイ</translation>
    </message>
    <message>
        <source>Reset Presentation</source>
        <translation>プレゼンテーションをリセット</translation>
    </message>
    <message>
        <source>Meeting Share</source>
        <translation>ミーティング共有</translation>
    </message>
    <message>
        <source>Share Window</source>
        <comment>open the meeting-share window</comment>
        <translation>共有ウインドウ</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <comment>share window floats above other windows</comment>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>share window aspect ratio</comment>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Freeform</source>
        <comment>share window aspect: unconstrained resize</comment>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Participation &amp; Remote</source>
        <translation>参加とリモート</translation>
    </message>
    <message>
        <source>Admin Controls</source>
        <translation>管理者コントロール</translation>
    </message>
    <message>
        <source>Audience Comments</source>
        <comment>LAN remote: audience comment toggle</comment>
        <translation>観客コメント</translation>
    </message>
    <message>
        <source>Comment Display</source>
        <comment>LAN remote: comment layout picker</comment>
        <translation>コメント表示</translation>
    </message>
    <message>
        <source>Desktop Overlay</source>
        <comment>LAN remote: comments float over the shared screen</comment>
        <translation>デスクトップオーバーレイ</translation>
    </message>
    <message>
        <source>Audience link</source>
        <comment>LAN remote: audience page label</comment>
        <translation>観客用リンク</translation>
    </message>
    <message>
        <source>Copy Audience Link</source>
        <comment>LAN remote: copy audience URL</comment>
        <translation>観客用リンクをコピー</translation>
    </message>
    <message>
        <source>Open Audience Page</source>
        <comment>LAN remote: open audience URL</comment>
        <translation>観客用ページを開く</translation>
    </message>
    <message>
        <source>Control page</source>
        <comment>LAN remote: operator page label</comment>
        <translation>操作ページ</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>ブラウザで開く</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>メッセージを編集…</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>メッセージを送信</translation>
    </message>
    <message>
        <source>Saved Board</source>
        <translation>保存済みボード</translation>
    </message>
    <message>
        <source>Stop Board</source>
        <translation>ボードを停止</translation>
    </message>
    <message>
        <source>Clear Board</source>
        <translation>ボードを消去</translation>
    </message>
    <message>
        <source>Bouncing Balls</source>
        <comment>Ambient board effect: roaming balls</comment>
        <translation>バウンドするボール</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>タイマーを一時停止</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>タイマーを開始</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>タイマーをリセット</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動き</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>Countdown Duration</source>
        <translation>カウントダウンの長さ</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>QR board: feature name</comment>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>メッセージに戻る</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近の項目</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>最近のメッセージを消去</translation>
    </message>
</context>
<context>
    <name>ColorMode</name>
    <message>
        <source>White LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>白色LED</translation>
    </message>
    <message>
        <source>Warm white LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>電球色LED</translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>赤色LED</translation>
    </message>
    <message>
        <source>Pink LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>ピンク色LED</translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>青色LED</translation>
    </message>
    <message>
        <source>Green LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>緑色LED</translation>
    </message>
    <message>
        <source>Rainbow LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>レインボーLED</translation>
    </message>
    <message>
        <source>Custom LED color</source>
        <comment>VoiceOver: custom glyph color</comment>
        <translation>カスタムLEDカラー</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Turns this computer into a programmable LED sign.</source>
        <translation>このコンピュータをプログラム可能なLEDサインにします。</translation>
    </message>
</context>
<context>
    <name>CommentOverlay</name>
    <message>
        <source>Comments over the desktop need a compositing window manager.</source>
        <comment>Status of the desktop comment overlay when the desktop cannot show transparent windows</comment>
        <translation>デスクトップ上にコメントを表示するには、コンポジット対応のウインドウマネージャが必要です。</translation>
    </message>
</context>
<context>
    <name>DisplayRole</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Desktop Wallpaper</source>
        <translation>デスクトップの壁紙</translation>
    </message>
    <message>
        <source>Board Display</source>
        <translation>ボードディスプレイ</translation>
    </message>
</context>
<context>
    <name>DynamicOverlayKind</name>
    <message>
        <source>Off</source>
        <comment>Overlay kind: none</comment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Overlay kind: clock</comment>
        <translation>時計</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>Overlay kind: number</comment>
        <translation>数値</translation>
    </message>
    <message>
        <source>Countdown</source>
        <comment>Overlay kind: countdown timer</comment>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <comment>Overlay kind: stopwatch</comment>
        <translation>ストップウォッチ</translation>
    </message>
</context>
<context>
    <name>FirstLaunchMessage</name>
    <message>
        <source>Click Me!</source>
        <comment>First-launch sign text — clicking the board edits it</comment>
        <translation>クリックしてね!</translation>
    </message>
</context>
<context>
    <name>GlyphColor</name>
    <message>
        <source>Orange LEDs</source>
        <translation>オレンジ色LED</translation>
    </message>
    <message>
        <source>Purple LEDs</source>
        <translation>紫色LED</translation>
    </message>
    <message>
        <source>Cyan LEDs</source>
        <translation>シアンLED</translation>
    </message>
    <message>
        <source>Yellow LEDs</source>
        <translation>黄色LED</translation>
    </message>
</context>
<context>
    <name>InspectorNavigation</name>
    <message>
        <source>Text</source>
        <comment>Format pane tab</comment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>LED</source>
        <comment>Format pane tab</comment>
        <translation>LED</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Format pane tab</comment>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>時計</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Screens</source>
        <comment>Display Destinations pane tab</comment>
        <translation>画面</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>Display Destinations pane tab</comment>
        <translation>ミーティング</translation>
    </message>
    <message>
        <source>Audience</source>
        <comment>Participation &amp; Remote pane tab</comment>
        <translation>観客</translation>
    </message>
    <message>
        <source>Admin Controls</source>
        <comment>Participation &amp; Remote pane tab</comment>
        <translation>管理者コントロール</translation>
    </message>
</context>
<context>
    <name>InstalledFonts</name>
    <message>
        <source>Unavailable — </source>
        <comment>A previously selected device font is no longer available</comment>
        <translation>利用不可 — </translation>
    </message>
</context>
<context>
    <name>LANAudiencePage</name>
    <message>
        <source>Comment to the board</source>
        <translation>ボードにコメント</translation>
    </message>
    <message>
        <source>Comments are off right now.</source>
        <translation>現在、コメントは受け付けていません。</translation>
    </message>
    <message>
        <source>Comments sweep across the board once, then fade.</source>
        <translation>コメントはボードを一度横切ってから消えます。</translation>
    </message>
    <message>
        <source>Keep it friendly — inappropriate comments may be blocked.</source>
        <translation>マナーを守ってください。不適切なコメントはブロックされることがあります。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>© %1 Lumivane</source>
        <translation>© %1 Lumivane</translation>
    </message>
    <message>
        <source>👋 Hello!</source>
        <translation>👋 こんにちは！</translation>
    </message>
    <message>
        <source>👏 Nice!</source>
        <translation>👏 いいね！</translation>
    </message>
    <message>
        <source>🔥 Awesome!</source>
        <translation>🔥 すごい！</translation>
    </message>
    <message>
        <source>🎉 Congrats!</source>
        <translation>🎉 おめでとう！</translation>
    </message>
    <message>
        <source>😂 LOL</source>
        <translation>😂 爆笑</translation>
    </message>
    <message>
        <source>❤️ Love it!</source>
        <translation>❤️ 大好き！</translation>
    </message>
</context>
<context>
    <name>LANCommentForm</name>
    <message>
        <source>Stream a comment</source>
        <translation>コメントを流す</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>LANConnectionStatus</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>LANPage</name>
    <message>
        <source>Not sent. Try again in a moment.</source>
        <translation>送信できませんでした。少し待ってからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>LANRemotePage</name>
    <message>
        <source>Board preview</source>
        <comment>LAN remote: live sign image alt</comment>
        <translation>ボードのプレビュー</translation>
    </message>
    <message>
        <source>Board controls</source>
        <comment>LAN remote: tab rail label</comment>
        <translation>ボードの操作</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>LAN remote tab</comment>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>LAN remote tab</comment>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>LAN remote tab</comment>
        <translation>動き</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>LAN remote tab</comment>
        <translation>時間</translation>
    </message>
    <message>
        <source>Enter a message</source>
        <comment>Message field placeholder</comment>
        <translation>メッセージを入力</translation>
    </message>
    <message>
        <source>Send</source>
        <comment>LAN remote: send button</comment>
        <translation>送信</translation>
    </message>
    <message>
        <source>Template messages</source>
        <comment>LAN remote: preset heading</comment>
        <translation>定型メッセージ</translation>
    </message>
    <message>
        <source>Audience comments</source>
        <comment>LAN remote: comment section heading</comment>
        <translation>観客のコメント</translation>
    </message>
    <message>
        <source>Comments sweep across the board once, then fade.</source>
        <comment>LAN remote: comment explainer</comment>
        <translation>コメントはボードを一度横切ってから消えます。</translation>
    </message>
    <message>
        <source>Look</source>
        <comment>Sign option group</comment>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>Sign option group</comment>
        <translation>色</translation>
    </message>
    <message>
        <source>Font</source>
        <comment>Sign option group</comment>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Sign option group</comment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Sign option group</comment>
        <translation>動き</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Sign option group</comment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Sign option group</comment>
        <translation>方向</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>Sign option group</comment>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>LAN remote: overlay off</comment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>LAN remote: number field</comment>
        <translation>数字</translation>
    </message>
</context>
<context>
    <name>ObjectRenderError</name>
    <message>
        <source>Couldn't prepare the LED objects. Check the canvas and image assets.</source>
        <comment>Object renderer: invalid canvas or unavailable source</comment>
        <translation>LEDオブジェクトを準備できませんでした。キャンバスと画像アセットを確認してください。</translation>
    </message>
    <message>
        <source>Couldn't render the LED objects. Your board is still saved.</source>
        <comment>Object editor: GPU or source preparation failed</comment>
        <translation>LEDオブジェクトを描画できませんでした。ボードは保存されたままです。</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Format</source>
        <comment>Inspector pane</comment>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Clock &amp; QR</source>
        <comment>Inspector pane</comment>
        <translation>時計とQR</translation>
    </message>
    <message>
        <source>Display Destinations</source>
        <comment>Inspector pane</comment>
        <translation>表示先</translation>
    </message>
    <message>
        <source>Participation &amp; Remote</source>
        <comment>Inspector pane</comment>
        <translation>参加とリモート</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Toolbar pane button</comment>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Clock &amp; QR</source>
        <comment>Toolbar pane button</comment>
        <translation>時計とQR</translation>
    </message>
    <message>
        <source>Displays</source>
        <comment>Toolbar pane button</comment>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Participation</source>
        <comment>Toolbar pane button</comment>
        <translation>参加</translation>
    </message>
</context>
<context>
    <name>PlaybackMode</name>
    <message>
        <source>Scrolling</source>
        <comment>Playback mode picker</comment>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>Still</source>
        <comment>Playback mode picker</comment>
        <translation>静止</translation>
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
        <translation>リンクが必要です</translation>
    </message>
    <message>
        <source>This link is too long to encode.</source>
        <translation>このリンクは長すぎてQRコードにできません。</translation>
    </message>
    <message>
        <source>QR Code Too Large</source>
        <translation>QRコードが大きすぎます</translation>
    </message>
    <message>
        <source>Ready to Show</source>
        <translation>表示の準備完了</translation>
    </message>
    <message>
        <source>Showing QR Code</source>
        <translation>QRコードを表示中</translation>
    </message>
</context>
<context>
    <name>RecipeColorMode</name>
    <message>
        <source>White LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>白色LED</translation>
    </message>
    <message>
        <source>Warm white LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>電球色LED</translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>赤色LED</translation>
    </message>
    <message>
        <source>Pink LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>ピンク色LED</translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>青色LED</translation>
    </message>
    <message>
        <source>Green LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>緑色LED</translation>
    </message>
    <message>
        <source>Rainbow LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>レインボーLED</translation>
    </message>
</context>
<context>
    <name>RemoteQRCode</name>
    <message>
        <source>Live Link</source>
        <translation>ライブリンク</translation>
    </message>
</context>
<context>
    <name>SavedSign</name>
    <message>
        <source>Mirror</source>
        <comment>Saved sign summary: mirrored text</comment>
        <translation>ミラー</translation>
    </message>
</context>
<context>
    <name>SavedSigns</name>
    <message>
        <source>Delete</source>
        <comment>Undo action: delete a saved sign</comment>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ScrollAxis</name>
    <message>
        <source>Horizontal</source>
        <comment>Scroll direction picker</comment>
        <translation>横</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>Scroll direction picker</comment>
        <translation>縦</translation>
    </message>
</context>
<context>
    <name>SecondLaunch</name>
    <message>
        <source>Lumivane cannot start: it cannot make the socket that keeps one copy running.</source>
        <translation>Lumivane を起動できません。同時に 1 つだけ実行するためのソケットを作成できません。</translation>
    </message>
    <message>
        <source>Lumivane is already running but does not respond.</source>
        <translation>Lumivane はすでに実行中ですが、応答しません。</translation>
    </message>
    <message>
        <source>Quit the running copy, or end it from a system monitor, then open Lumivane again.</source>
        <translation>実行中の Lumivane を終了するか、システムモニターで終了させてから、もう一度開いてください。</translation>
    </message>
</context>
<context>
    <name>SettingsWriteAlert</name>
    <message>
        <source>Lumivane cannot save its settings.</source>
        <translation>Lumivane は設定を保存できません。</translation>
    </message>
    <message>
        <source>Changes made now, saved signs included, are lost at quit unless the file can be written again.</source>
        <translation>ファイルに再び書き込めるようにならない限り、今後の変更（保存済みボードを含む）は終了時に失われます。</translation>
    </message>
</context>
<context>
    <name>SignContent</name>
    <message>
        <source>QR Code</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>SignWindows</name>
    <message>
        <source>Not Connected</source>
        <comment>designated display is unplugged</comment>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>SpeedPreset</name>
    <message>
        <source>Slow</source>
        <comment>Sign composer: slow scroll speed preset</comment>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Sign composer: normal scroll speed preset</comment>
        <translation>普通</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Sign composer: fast scroll speed preset</comment>
        <translation>速い</translation>
    </message>
</context>
<context>
    <name>TemplateMessages</name>
    <message>
        <source>Welcome!</source>
        <comment>Sign preset</comment>
        <translation>ようこそ！</translation>
    </message>
    <message>
        <source>Now open</source>
        <comment>Sign preset</comment>
        <translation>営業中</translation>
    </message>
    <message>
        <source>Now closed</source>
        <comment>Sign preset</comment>
        <translation>本日は閉店しました</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <comment>Sign preset</comment>
        <translation>ありがとう！</translation>
    </message>
    <message>
        <source>Happy birthday!</source>
        <comment>Sign preset</comment>
        <translation>お誕生日おめでとう！</translation>
    </message>
    <message>
        <source>Be right back</source>
        <comment>Sign preset</comment>
        <translation>すぐ戻ります</translation>
    </message>
</context>
<context>
    <name>TextEffect</name>
    <message>
        <source>Off</source>
        <comment>Danmaku text effect: none</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Blink</source>
        <comment>Danmaku text effect: blink</comment>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Fade</source>
        <comment>Danmaku text effect: fade</comment>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Spark</source>
        <comment>Danmaku text effect: spark</comment>
        <translation>スパーク</translation>
    </message>
    <message>
        <source>Flame</source>
        <comment>Danmaku text effect: flame</comment>
        <translation>炎</translation>
    </message>
    <message>
        <source>Wave</source>
        <comment>Danmaku text effect: wave</comment>
        <translation>波</translation>
    </message>
    <message>
        <source>Matrix</source>
        <comment>Danmaku text effect: matrix rain</comment>
        <translation>マトリックス</translation>
    </message>
    <message>
        <source>Glitch</source>
        <comment>Danmaku text effect: glitch</comment>
        <translation>グリッチ</translation>
    </message>
    <message>
        <source>No text effect</source>
        <comment>VoiceOver: danmaku text effect off</comment>
        <translation>テキスト効果なし</translation>
    </message>
</context>
<context>
    <name>TextSizePreset</name>
    <message>
        <source>Small</source>
        <comment>Sign composer: small text size preset</comment>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Sign composer: medium text size preset</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <comment>Sign composer: large text size preset</comment>
        <translation>大</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <source>Password (optional)</source>
        <translation>パスワード（任意）</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send the message</source>
        <translation>メッセージを送信</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>lumivane</name>
    <message>
        <source>Back to Message</source>
        <translation>メッセージに戻る</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近の項目</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>最近のメッセージを消去</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send the message</source>
        <translation>メッセージを送信</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>lumivane::AppCommands</name>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>This copy of Lumivane is updated by the package manager that installed it.</source>
        <comment>Check for Updates without a release page</comment>
        <translation>このLumivaneは、インストールに使ったパッケージマネージャでアップデートされます。</translation>
    </message>
    <message>
        <source>About Lumivane</source>
        <translation>Lumivaneについて</translation>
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
        <translation>Lumivaneについて</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>インスペクタ</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>View menu: hide all editing chrome</comment>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>Tray Panel</source>
        <comment>Window menu: the tray's panel as a window, where there is no tray</comment>
        <translation>トレイパネル</translation>
    </message>
    <message>
        <source>Lumivane Help</source>
        <translation>Lumivaneヘルプ</translation>
    </message>
    <message>
        <source>Move to Applications Folder…</source>
        <translation>アプリケーションフォルダに移動…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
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
        <translation>Lumivane を開く</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <comment>tray menu item that opens the tray's panel</comment>
        <translation>パネルを開く</translation>
    </message>
</context>
<context>
    <name>lumivane::ApplicationMover</name>
    <message>
        <source>Move Lumivane to the Applications folder?</source>
        <comment>Alert title when the app runs outside Applications</comment>
        <translation>Lumivane をアプリケーションフォルダに移動しますか？</translation>
    </message>
    <message>
        <source>Moving Lumivane into %1 gives it a permanent home and an entry in your applications menu.</source>
        <comment>Alert body explaining what moving to Applications gives; %1 is the folder</comment>
        <translation>%1 に移動すると、Lumivane の置き場所が決まり、アプリケーションメニューに項目が追加されます。</translation>
    </message>
    <message>
        <source>A copy of Lumivane is already in %1. Replace it with this version?</source>
        <comment>Confirm replacing an existing direct-download install; %1 is the folder</comment>
        <translation>%1 には Lumivane のコピーがすでにあります。このバージョンで置き換えますか？</translation>
    </message>
    <message>
        <source>The store version of Lumivane is already in %1. Replace it with this direct-download version?</source>
        <comment>Confirm replacing the store install; %1 is the folder</comment>
        <translation>ストア版の Lumivane がすでに %1 にあります。この直接ダウンロード版で置き換えますか？</translation>
    </message>
    <message>
        <source>Lumivane could not be moved to the Applications folder.</source>
        <comment>Alert title when the self-move into Applications fails</comment>
        <translation>Lumivane をアプリケーションフォルダに移動できませんでした。</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <comment>Button: copy the app into Applications and relaunch it</comment>
        <translation>移動して再起動</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Button: show the app in its folder so it can be dragged</comment>
        <translation>フォルダで表示</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Button: dismiss the move-to-Applications offer</comment>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>Button: replace the existing app in Applications</comment>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button: keep the existing app</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button: dismiss the failure alert</comment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>lumivane::AudienceLinkBlock</name>
    <message>
        <source>Audience link</source>
        <translation>観客用リンク</translation>
    </message>
    <message>
        <source>On the Board</source>
        <translation>ボードに表示</translation>
    </message>
</context>
<context>
    <name>lumivane::BoardToolbar</name>
    <message>
        <source>Show or hide the library</source>
        <translation>ライブラリを表示/非表示</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>メッセージを編集…</translation>
    </message>
    <message>
        <source>Saved Board</source>
        <translation>保存済みボード</translation>
    </message>
    <message>
        <source>Remove Saved Board</source>
        <translation>保存したボードを削除</translation>
    </message>
    <message>
        <source>Save the sign on the board</source>
        <translation>ボードを保存</translation>
    </message>
</context>
<context>
    <name>lumivane::CommentsSection</name>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Accept Comments</source>
        <translation>コメントを受け付ける</translation>
    </message>
    <message>
        <source>Off stops and clears audience comments.</source>
        <translation>オフにすると観客のコメントを止めて消去します。</translation>
    </message>
    <message>
        <source>Comment Display</source>
        <translation>コメント表示</translation>
    </message>
    <message>
        <source>Desktop Overlay</source>
        <translation>デスクトップオーバーレイ</translation>
    </message>
    <message>
        <source>Comments sweep the desktop itself — one transparent layer per display.</source>
        <translation>コメントがデスクトップそのものを流れます — ディスプレイごとに透明なレイヤーを1枚重ねます。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>lumivane::DisplayRoleRow</name>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>lumivane::EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
</context>
<context>
    <name>lumivane::LANConnectionStatus</name>
    <message>
        <source>Same Wi-Fi</source>
        <translation>同じWi-Fi</translation>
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
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>メッセージに戻る</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>時計</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>再開しました</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>lumivane::MeetingPage</name>
    <message>
        <source>Share Window</source>
        <translation>共有ウインドウ</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Freeform</source>
        <comment>share window aspect: unconstrained resize</comment>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Share the window in Zoom or Meet — only the board is shown.</source>
        <translation>ZoomやMeetでこのウインドウを共有すると、ボードだけが表示されます。</translation>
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
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>Menu title</comment>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>lumivane::NetworkSection</name>
    <message>
        <source>Phones on the same network can post comments that sweep across the board.</source>
        <translation>同じネットワーク上のスマートフォンから、ボードを流れるコメントを投稿できます。</translation>
    </message>
</context>
<context>
    <name>lumivane::PanelPlaceholder</name>
    <message>
        <source>Coming soon</source>
        <translation>近日公開</translation>
    </message>
</context>
<context>
    <name>lumivane::PanelTimerRow</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>lumivane::PasswordStatusLabel</name>
    <message>
        <source>Password Required</source>
        <translation>パスワードが必要</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>パスワードなし</translation>
    </message>
</context>
<context>
    <name>lumivane::PresetMessagesPage</name>
    <message>
        <source>Preset Messages</source>
        <translation>プリセットメッセージ</translation>
    </message>
    <message>
        <source>Shows text using the current appearance.</source>
        <translation>現在の外観でテキストを表示します。</translation>
    </message>
</context>
<context>
    <name>lumivane::QRDisplayControls</name>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Corner</source>
        <comment>QR placement: card at bottom-left</comment>
        <translation>隅</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>QR placement: fills the board</comment>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Draw with LEDs</source>
        <translation>LEDで描画</translation>
    </message>
    <message>
        <source>Show Link QR on Board</source>
        <translation>リンクのQRをボードに表示</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>QRコードを表示</translation>
    </message>
</context>
<context>
    <name>lumivane::QRPanel</name>
    <message>
        <source>Link URL</source>
        <translation>リンクURL</translation>
    </message>
    <message>
        <source>Link URL</source>
        <comment>QR board: destination field</comment>
        <translation>リンクURL</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>メッセージに戻る</translation>
    </message>
    <message>
        <source>Phones scan the code straight off the board — shorter links keep the modules larger and scan more easily.</source>
        <comment>QR board: usage hint</comment>
        <translation>スマートフォンはボードから直接コードを読み取ります。リンクが短いほどモジュールが大きくなり、読み取りやすくなります。</translation>
    </message>
</context>
<context>
    <name>lumivane::RecentMessageButton</name>
    <message>
        <source>Save Sign</source>
        <translation>ボードを保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>lumivane::RecentMessagesPage</name>
    <message>
        <source>Recent Messages</source>
        <translation>最近のメッセージ</translation>
    </message>
    <message>
        <source>Shows text using the current appearance.</source>
        <translation>現在の外観でテキストを表示します。</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>最近のメッセージを消去</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>さらに表示</translation>
    </message>
    <message>
        <source>Show Less</source>
        <translation>表示を減らす</translation>
    </message>
</context>
<context>
    <name>lumivane::RemoteControlPanel</name>
    <message>
        <source>Admin Controls</source>
        <translation>管理者コントロール</translation>
    </message>
    <message>
        <source>Audience links are controlled separately.</source>
        <translation>観客用リンクは別に設定します。</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>パスワード（任意）</translation>
    </message>
    <message>
        <source>When set, phones must enter this password to control the board.</source>
        <translation>設定すると、スマートフォンでボードを操作するにはこのパスワードの入力が必要になります。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Control page</source>
        <translation>操作ページ</translation>
    </message>
</context>
<context>
    <name>lumivane::RemoteLink</name>
    <message>
        <source>Copy Address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>ブラウザで開く</translation>
    </message>
</context>
<context>
    <name>lumivane::RemotePanel</name>
    <message>
        <source>Audience link</source>
        <translation>観客用リンク</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>リモート</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>No audience link is active.</source>
        <translation>有効な観客用リンクはありません。</translation>
    </message>
</context>
<context>
    <name>lumivane::RoomPasswordBlock</name>
    <message>
        <source>Password (optional)</source>
        <translation>パスワード（任意）</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>新しいPIN</translation>
    </message>
    <message>
        <source>When set, phones must enter this password to open the board page.</source>
        <translation>設定すると、スマートフォンでボードのページを開くにはこのパスワードの入力が必要になります。</translation>
    </message>
</context>
<context>
    <name>lumivane::RoomSection</name>
    <message>
        <source>Anyone who scans the link can post — no shared Wi-Fi needed.</source>
        <translation>リンクを読み取れば誰でも投稿できます — 同じWi-Fiは不要です。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Creating comment room…</source>
        <translation>コメントルームを作成中…</translation>
    </message>
    <message>
        <source>Can't reach %1 — retrying…</source>
        <translation>%1 に接続できません — 再試行中…</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>lumivane::SavedSignRow</name>
    <message>
        <source>Applied</source>
        <translation>適用中</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>lumivane::SavedSignsPage</name>
    <message>
        <source>Saved Board</source>
        <translation>保存済みボード</translation>
    </message>
    <message>
        <source>Text &amp; Appearance</source>
        <translation>テキストと外観</translation>
    </message>
    <message>
        <source>Showing QR Code</source>
        <translation>QRコードを表示中</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Save the sign on the board</source>
        <translation>ボードを保存</translation>
    </message>
</context>
<context>
    <name>lumivane::ScreensPage</name>
    <message>
        <source>Wallpaper stays behind desktop icons.</source>
        <translation>壁紙はデスクトップアイコンの背後に表示されます。</translation>
    </message>
    <message>
        <source>Board Display fills the screen. Press Esc to leave.</source>
        <translation>ボードディスプレイは画面全体に表示されます。終了するにはEscキーを押します。</translation>
    </message>
    <message>
        <source>Restore Desktop Controls</source>
        <translation>デスクトップの操作を元に戻す</translation>
    </message>
</context>
<context>
    <name>lumivane::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>視差効果を減らす</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>コントラストを上げる</translation>
    </message>
    <message>
        <source>Dim Flashing Lights</source>
        <translation>点滅する光を暗くする</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>見た目</translation>
    </message>
</context>
<context>
    <name>lumivane::ShareWindow</name>
    <message>
        <source>Lumivane Board</source>
        <comment>share window title — the name Zoom/Meet show</comment>
        <translation>Lumivane ボード</translation>
    </message>
</context>
<context>
    <name>lumivane::SignEditor</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>lumivane::SignField</name>
    <message>
        <source>Edit Message…</source>
        <translation>メッセージを編集…</translation>
    </message>
</context>
<context>
    <name>lumivane::SignInspector</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>メッセージを編集…</translation>
    </message>
    <message>
        <source>QR codes use their own colors.</source>
        <translation>QRコードは独自の色を使います。</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Effects require Still mode.</source>
        <translation>エフェクトは「静止」モードでのみ使えます。</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>LED Shape</source>
        <translation>LEDの形</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動き</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Bouncing Balls</source>
        <comment>Ambient board effect: roaming balls</comment>
        <translation>バウンドするボール</translation>
    </message>
</context>
<context>
    <name>lumivane::SignInspectorFont</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Back to System Font</source>
        <translation>システムフォントに戻す</translation>
    </message>
</context>
<context>
    <name>lumivane::SignLibrary</name>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Delete this saved sign?</source>
        <translation>この保存済みボードを削除しますか？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear all recent messages?</source>
        <translation>最近のメッセージをすべて消去しますか？</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>lumivane::TimePanel</name>
    <message>
        <source>Showing</source>
        <comment>Time panel: what the board shows now</comment>
        <translation>表示中</translation>
    </message>
    <message>
        <source>Selection starts the display.</source>
        <comment>Time panel: choosing a tile shows it</comment>
        <translation>選択すると表示が始まります。</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>Countdown Duration</source>
        <translation>カウントダウンの長さ</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>タイマーをリセット</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>メッセージに戻る</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>タイマーを一時停止</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>タイマーを開始</translation>
    </message>
    <message>
        <source>No. %1</source>
        <comment>Time panel: the number overlay's value</comment>
        <translation>No. %1</translation>
    </message>
</context>
<context>
    <name>lumivane::TimerReadout</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Remaining</source>
        <comment>Timer readout: countdown</comment>
        <translation>残り</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <comment>Timer readout: stopwatch</comment>
        <translation>経過</translation>
    </message>
</context>
<context>
    <name>lumivane::TrayPanel</name>
    <message>
        <source>Open Lumivane</source>
        <translation>Lumivane を開く</translation>
    </message>
    <message>
        <source>Stop Board</source>
        <translation>ボードを停止</translation>
    </message>
    <message>
        <source>Clear Board</source>
        <translation>ボードを消去</translation>
    </message>
</context>
</TS>