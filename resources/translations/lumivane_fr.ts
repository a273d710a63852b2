<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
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
        <translation>Voies</translation>
    </message>
    <message>
        <source>Ticker</source>
        <comment>Audience comment mode: bottom strip</comment>
        <translation>Défilant</translation>
    </message>
    <message>
        <source>Float</source>
        <comment>Audience comment mode: rise and fade</comment>
        <translation>Flottant</translation>
    </message>
    <message>
        <source>Banner</source>
        <comment>Audience comment mode: letterbox bar</comment>
        <translation>Bandeau</translation>
    </message>
</context>
<context>
    <name>AudienceLiveRelay</name>
    <message>
        <source>No comment-room service is configured.</source>
        <comment>Status of the internet comment room when no relay service address is set</comment>
        <translation>Aucun service de salle de commentaires n’est configuré.</translation>
    </message>
    <message>
        <source>To use one, set its address as “%1” in %2 and choose Remote again.</source>
        <comment>How to configure the internet comment room's relay service: %1 is the setting's name, %2 the settings file</comment>
        <translation>Pour en utiliser un, indiquez son adresse comme « %1 » dans %2, puis choisissez de nouveau « À distance ».</translation>
    </message>
</context>
<context>
    <name>BoardBackground</name>
    <message>
        <source>Black board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Panneau noir</translation>
    </message>
    <message>
        <source>Navy-black board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Panneau bleu marine foncé</translation>
    </message>
    <message>
        <source>Charcoal board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Panneau anthracite</translation>
    </message>
    <message>
        <source>Studio blue board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Panneau bleu studio</translation>
    </message>
    <message>
        <source>Burgundy board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Panneau bordeaux</translation>
    </message>
    <message>
        <source>Forest board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Panneau vert forêt</translation>
    </message>
    <message>
        <source>Indigo board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Panneau indigo</translation>
    </message>
    <message>
        <source>Ambient board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Panneau d’ambiance</translation>
    </message>
    <message>
        <source>Disco wall board</source>
        <comment>VoiceOver: board background</comment>
        <translation>Mur disco</translation>
    </message>
    <message>
        <source>Matrix grid</source>
        <comment>VoiceOver: board background</comment>
        <translation>Grille matricielle</translation>
    </message>
    <message>
        <source>EQ</source>
        <comment>VoiceOver: board background</comment>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Custom board color</source>
        <comment>VoiceOver: custom board background</comment>
        <translation>Couleur de panneau personnalisée</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Display Destinations</source>
        <translation>Destinations d’affichage</translation>
    </message>
    <message>
        <source>Desktop Wallpaper</source>
        <translation>Fond d’écran du bureau</translation>
    </message>
    <message>
        <source>Board Display</source>
        <translation>Écran du panneau</translation>
    </message>
    <message>
        <source>Reset Presentation</source>
        <translation>Réinitialiser la présentation</translation>
    </message>
    <message>
        <source>Meeting Share</source>
        <translation>Partage en réunion</translation>
    </message>
    <message>
        <source>Share Window</source>
        <comment>open the meeting-share window</comment>
        <translation>Fenêtre de partage</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <comment>share window floats above other windows</comment>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>share window aspect ratio</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Freeform</source>
        <comment>share window aspect: unconstrained resize</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Participation &amp; Remote</source>
        <translation>Participation et télécommande</translation>
    </message>
    <message>
        <source>Admin Controls</source>
        <translation>Contrôles d’administration</translation>
    </message>
    <message>
        <source>Audience Comments</source>
        <comment>LAN remote: audience comment toggle</comment>
        <translation>Commentaires du public</translation>
    </message>
    <message>
        <source>Comment Display</source>
        <comment>LAN remote: comment layout picker</comment>
        <translation>Affichage des commentaires</translation>
    </message>
    <message>
        <source>Desktop Overlay</source>
        <comment>LAN remote: comments float over the shared screen</comment>
        <translation>Superposition sur le bureau</translation>
    </message>
    <message>
        <source>Audience link</source>
        <comment>LAN remote: audience page label</comment>
        <translation>Lien pour le public</translation>
    </message>
    <message>
        <source>Copy Audience Link</source>
        <comment>LAN remote: copy audience URL</comment>
        <translation>Copier le lien pour le public</translation>
    </message>
    <message>
        <source>Open Audience Page</source>
        <comment>LAN remote: open audience URL</comment>
        <translation>Ouvrir la page du public</translation>
    </message>
    <message>
        <source>Control page</source>
        <comment>LAN remote: operator page label</comment>
        <translation>Page de contrôle</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>Modifier le message…</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Saved Board</source>
        <translation>Tableau enregistré</translation>
    </message>
    <message>
        <source>Stop Board</source>
        <translation>Arrêter le tableau</translation>
    </message>
    <message>
        <source>Clear Board</source>
        <translation>Effacer le tableau</translation>
    </message>
    <message>
        <source>Bouncing Balls</source>
        <comment>Ambient board effect: roaming balls</comment>
        <translation>Balles rebondissantes</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>Mettre le minuteur en pause</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Réinitialiser le minuteur</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Countdown Duration</source>
        <translation>Durée du compte à rebours</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>QR board: feature name</comment>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>Retour au message</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrés</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>Effacer les messages récents</translation>
    </message>
</context>
<context>
    <name>ColorMode</name>
    <message>
        <source>White LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>LED blanches</translation>
    </message>
    <message>
        <source>Warm white LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>LED blanc chaud</translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>LED rouges</translation>
    </message>
    <message>
        <source>Pink LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>LED roses</translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>LED bleues</translation>
    </message>
    <message>
        <source>Green LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>LED vertes</translation>
    </message>
    <message>
        <source>Rainbow LEDs</source>
        <comment>VoiceOver: danmaku color</comment>
        <translation>LED arc-en-ciel</translation>
    </message>
    <message>
        <source>Custom LED color</source>
        <comment>VoiceOver: custom glyph color</comment>
        <translation>Couleur de LED personnalisée</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Turns this computer into a programmable LED sign.</source>
        <translation>Transforme cet ordinateur en enseigne LED programmable.</translation>
    </message>
</context>
<context>
    <name>CommentOverlay</name>
    <message>
        <source>Comments over the desktop need a compositing window manager.</source>
        <comment>Status of the desktop comment overlay when the desktop cannot show transparent windows</comment>
        <translation>Les commentaires sur le bureau nécessitent un gestionnaire de fenêtres composite.</translation>
    </message>
</context>
<context>
    <name>DisplayRole</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Desktop Wallpaper</source>
        <translation>Fond d’écran du bureau</translation>
    </message>
    <message>
        <source>Board Display</source>
        <translation>Écran du panneau</translation>
    </message>
</context>
<context>
    <name>DynamicOverlayKind</name>
    <message>
        <source>Off</source>
        <comment>Overlay kind: none</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Overlay kind: clock</comment>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>Overlay kind: number</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Countdown</source>
        <comment>Overlay kind: countdown timer</comment>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <comment>Overlay kind: stopwatch</comment>
        <translation>Chronomètre</translation>
    </message>
</context>
<context>
    <name>FirstLaunchMessage</name>
    <message>
        <source>Click Me!</source>
        <comment>First-launch sign text — clicking the board edits it</comment>
        <translation>Cliquez-moi !</translation>
    </message>
</context>
<context>
    <name>GlyphColor</name>
    <message>
        <source>Orange LEDs</source>
        <translation>LED orange</translation>
    </message>
    <message>
        <source>Purple LEDs</source>
        <translation>LED violettes</translation>
    </message>
    <message>
        <source>Cyan LEDs</source>
        <translation>LED cyan</translation>
    </message>
    <message>
        <source>Yellow LEDs</source>
        <translation>LED jaunes</translation>
    </message>
</context>
<context>
    <name>InspectorNavigation</name>
    <message>
        <source>Text</source>
        <comment>Format pane tab</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>LED</source>
        <comment>Format pane tab</comment>
        <translation>LED</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Format pane tab</comment>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Screens</source>
        <comment>Display Destinations pane tab</comment>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>Display Destinations pane tab</comment>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Audience</source>
        <comment>Participation &amp; Remote pane tab</comment>
        <translation>Public</translation>
    </message>
    <message>
        <source>Admin Controls</source>
        <comment>Participation &amp; Remote pane tab</comment>
        <translation>Contrôles admin</translation>
    </message>
</context>
<context>
    <name>InstalledFonts</name>
    <message>
        <source>Unavailable — </source>
        <comment>A previously selected device font is no longer available</comment>
        <translation>Indisponible — </translation>
    </message>
</context>
<context>
    <name>LANAudiencePage</name>
    <message>
        <source>Comment to the board</source>
        <translation>Commentez sur le panneau</translation>
    </message>
    <message>
        <source>Comments are off right now.</source>
        <translation>Les commentaires sont désactivés pour le moment.</translation>
    </message>
    <message>
        <source>Comments sweep across the board once, then fade.</source>
        <translation>Les commentaires traversent le panneau une fois, puis s’effacent.</translation>
    </message>
    <message>
        <source>Keep it friendly — inappropriate comments may be blocked.</source>
        <translation>Restez courtois : les commentaires inappropriés peuvent être bloqués.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>© %1 Lumivane</source>
        <translation>© %1 Lumivane</translation>
    </message>
    <message>
        <source>👋 Hello!</source>
        <translation>👋 Bonjour !</translation>
    </message>
    <message>
        <source>👏 Nice!</source>
        <translation>👏 Bravo !</translation>
    </message>
    <message>
        <source>🔥 Awesome!</source>
        <translation>🔥 Génial !</translation>
    </message>
    <message>
        <source>🎉 Congrats!</source>
        <translation>🎉 Félicitations !</translation>
    </message>
    <message>
        <source>😂 LOL</source>
        <translation>😂 MDR</translation>
    </message>
    <message>
        <source>❤️ Love it!</source>
        <translation>❤️ J’adore !</translation>
    </message>
</context>
<context>
    <name>LANCommentForm</name>
    <message>
        <source>Stream a comment</source>
        <translation>Écrivez un commentaire</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commenter</translation>
    </message>
</context>
<context>
    <name>LANConnectionStatus</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>LANPage</name>
    <message>
        <source>Not sent. Try again in a moment.</source>
        <translation>Non envoyé. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>LANRemotePage</name>
    <message>
        <source>Board preview</source>
        <comment>LAN remote: live sign image alt</comment>
        <translation>Aperçu du panneau</translation>
    </message>
    <message>
        <source>Board controls</source>
        <comment>LAN remote: tab rail label</comment>
        <translation>Commandes du panneau</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>LAN remote tab</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>LAN remote tab</comment>
        <translation>Style</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>LAN remote tab</comment>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>LAN remote tab</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Enter a message</source>
        <comment>Message field placeholder</comment>
        <translation>Saisissez un message</translation>
    </message>
    <message>
        <source>Send</source>
        <comment>LAN remote: send button</comment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Template messages</source>
        <comment>LAN remote: preset heading</comment>
        <translation>Messages prédéfinis</translation>
    </message>
    <message>
        <source>Audience comments</source>
        <comment>LAN remote: comment section heading</comment>
        <translation>Commentaires du public</translation>
    </message>
    <message>
        <source>Comments sweep across the board once, then fade.</source>
        <comment>LAN remote: comment explainer</comment>
        <translation>Les commentaires traversent le panneau une fois, puis s’effacent.</translation>
    </message>
    <message>
        <source>Look</source>
        <comment>Sign option group</comment>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>Sign option group</comment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Font</source>
        <comment>Sign option group</comment>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Sign option group</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Motion</source>
        <comment>Sign option group</comment>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>Sign option group</comment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Sign option group</comment>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>Sign option group</comment>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>LAN remote: overlay off</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>LAN remote: number field</comment>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>ObjectRenderError</name>
    <message>
        <source>Couldn't prepare the LED objects. Check the canvas and image assets.</source>
        <comment>Object renderer: invalid canvas or unavailable source</comment>
        <translation>Impossible de préparer les objets LED. Vérifiez le canevas et les images.</translation>
    </message>
    <message>
        <source>Couldn't render the LED objects. Your board is still saved.</source>
        <comment>Object editor: GPU or source preparation failed</comment>
        <translation>Impossible d’afficher les objets LED. Votre panneau reste enregistré.</translation>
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
        <translation>Horloge et QR</translation>
    </message>
    <message>
        <source>Display Destinations</source>
        <comment>Inspector pane</comment>
        <translation>Destinations d’affichage</translation>
    </message>
    <message>
        <source>Participation &amp; Remote</source>
        <comment>Inspector pane</comment>
        <translation>Participation et télécommande</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Toolbar pane button</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Clock &amp; QR</source>
        <comment>Toolbar pane button</comment>
        <translation>Horloge et QR</translation>
    </message>
    <message>
        <source>Displays</source>
        <comment>Toolbar pane button</comment>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Participation</source>
        <comment>Toolbar pane button</comment>
        <translation>Participation</translation>
    </message>
</context>
<context>
    <name>PlaybackMode</name>
    <message>
        <source>Scrolling</source>
        <comment>Playback mode picker</comment>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Still</source>
        <comment>Playback mode picker</comment>
        <translation>Fixe</translation>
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
        <translation>Lien requis</translation>
    </message>
    <message>
        <source>This link is too long to encode.</source>
        <translation>Ce lien est trop long pour un code QR.</translation>
    </message>
    <message>
        <source>QR Code Too Large</source>
        <translation>Code QR trop grand</translation>
    </message>
    <message>
        <source>Ready to Show</source>
        <translation>Prêt à afficher</translation>
    </message>
    <message>
        <source>Showing QR Code</source>
        <translation>Code QR affiché</translation>
    </message>
</context>
<context>
    <name>RecipeColorMode</name>
    <message>
        <source>White LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>LED blanches</translation>
    </message>
    <message>
        <source>Warm white LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>LED blanc chaud</translation>
    </message>
    <message>
        <source>Red LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>LED rouges</translation>
    </message>
    <message>
        <source>Pink LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>LED roses</translation>
    </message>
    <message>
        <source>Blue LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>LED bleues</translation>
    </message>
    <message>
        <source>Green LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>LED vertes</translation>
    </message>
    <message>
        <source>Rainbow LEDs</source>
        <comment>VoiceOver: LED color mode</comment>
        <translation>LED arc-en-ciel</translation>
    </message>
</context>
<context>
    <name>RemoteQRCode</name>
    <message>
        <source>Live Link</source>
        <translation>Lien en direct</translation>
    </message>
</context>
<context>
    <name>SavedSign</name>
    <message>
        <source>Mirror</source>
        <comment>Saved sign summary: mirrored text</comment>
        <translation>Miroir</translation>
    </message>
</context>
<context>
    <name>SavedSigns</name>
    <message>
        <source>Delete</source>
        <comment>Undo action: delete a saved sign</comment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ScrollAxis</name>
    <message>
        <source>Horizontal</source>
        <comment>Scroll direction picker</comment>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>Scroll direction picker</comment>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>SecondLaunch</name>
    <message>
        <source>Lumivane cannot start: it cannot make the socket that keeps one copy running.</source>
        <translation>Lumivane ne peut pas démarrer : impossible de créer le socket qui limite l’application à une seule copie.</translation>
    </message>
    <message>
        <source>Lumivane is already running but does not respond.</source>
        <translation>Lumivane est déjà ouvert mais ne répond pas.</translation>
    </message>
    <message>
        <source>Quit the running copy, or end it from a system monitor, then open Lumivane again.</source>
        <translation>Quittez la copie en cours, ou arrêtez-la depuis un moniteur système, puis rouvrez Lumivane.</translation>
    </message>
</context>
<context>
    <name>SettingsWriteAlert</name>
    <message>
        <source>Lumivane cannot save its settings.</source>
        <translation>Lumivane ne peut pas enregistrer ses réglages.</translation>
    </message>
    <message>
        <source>Changes made now, saved signs included, are lost at quit unless the file can be written again.</source>
        <translation>Les modifications faites maintenant, panneaux enregistrés compris, seront perdues à la fermeture si le fichier ne peut pas être réécrit d’ici là.</translation>
    </message>
</context>
<context>
    <name>SignContent</name>
    <message>
        <source>QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>SignWindows</name>
    <message>
        <source>Not Connected</source>
        <comment>designated display is unplugged</comment>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>SpeedPreset</name>
    <message>
        <source>Slow</source>
        <comment>Sign composer: slow scroll speed preset</comment>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Sign composer: normal scroll speed preset</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Sign composer: fast scroll speed preset</comment>
        <translation>Rapide</translation>
    </message>
</context>
<context>
    <name>TemplateMessages</name>
    <message>
        <source>Welcome!</source>
        <comment>Sign preset</comment>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Now open</source>
        <comment>Sign preset</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Now closed</source>
        <comment>Sign preset</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <comment>Sign preset</comment>
        <translation>Merci !</translation>
    </message>
    <message>
        <source>Happy birthday!</source>
        <comment>Sign preset</comment>
        <translation>Joyeux anniversaire !</translation>
    </message>
    <message>
        <source>Be right back</source>
        <comment>Sign preset</comment>
        <translation>Je reviens tout de suite</translation>
    </message>
</context>
<context>
    <name>TextEffect</name>
    <message>
        <source>Off</source>
        <comment>Danmaku text effect: none</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Blink</source>
        <comment>Danmaku text effect: blink</comment>
        <translation>Clignotement</translation>
    </message>
    <message>
        <source>Fade</source>
        <comment>Danmaku text effect: fade</comment>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Spark</source>
        <comment>Danmaku text effect: spark</comment>
        <translation>Étincelles</translation>
    </message>
    <message>
        <source>Flame</source>
        <comment>Danmaku text effect: flame</comment>
        <translation>Flamme</translation>
    </message>
    <message>
        <source>Wave</source>
        <comment>Danmaku text effect: wave</comment>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Matrix</source>
        <comment>Danmaku text effect: matrix rain</comment>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Glitch</source>
        <comment>Danmaku text effect: glitch</comment>
        <translation>Glitch</translation>
    </message>
    <message>
        <source>No text effect</source>
        <comment>VoiceOver: danmaku text effect off</comment>
        <translation>Aucun effet de texte</translation>
    </message>
</context>
<context>
    <name>TextSizePreset</name>
    <message>
        <source>Small</source>
        <comment>Sign composer: small text size preset</comment>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Sign composer: medium text size preset</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <comment>Sign composer: large text size preset</comment>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <source>Password (optional)</source>
        <translation>Mot de passe (facultatif)</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send the message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>lumivane</name>
    <message>
        <source>Back to Message</source>
        <translation>Retour au message</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrés</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>Effacer les messages récents</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send the message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>lumivane::AppCommands</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>This copy of Lumivane is updated by the package manager that installed it.</source>
        <comment>Check for Updates without a release page</comment>
        <translation>Cette copie de Lumivane est mise à jour par le gestionnaire de paquets qui l’a installée.</translation>
    </message>
    <message>
        <source>About Lumivane</source>
        <translation>À propos de Lumivane</translation>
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
        <translation>À propos de Lumivane</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>View menu: hide all editing chrome</comment>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Tray Panel</source>
        <comment>Window menu: the tray's panel as a window, where there is no tray</comment>
        <translation>Panneau de la barre d’état</translation>
    </message>
    <message>
        <source>Lumivane Help</source>
        <translation>Aide Lumivane</translation>
    </message>
    <message>
        <source>Move to Applications Folder…</source>
        <translation>Placer dans le dossier Applications…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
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
        <translation>Ouvrir Lumivane</translation>
    </message>
    <message>
        <source>Open Panel</source>
        <comment>tray menu item that opens the tray's panel</comment>
        <translation>Ouvrir le panneau de commande</translation>
    </message>
</context>
<context>
    <name>lumivane::ApplicationMover</name>
    <message>
        <source>Move Lumivane to the Applications folder?</source>
        <comment>Alert title when the app runs outside Applications</comment>
        <translation>Placer Lumivane dans le dossier Applications ?</translation>
    </message>
    <message>
        <source>Moving Lumivane into %1 gives it a permanent home and an entry in your applications menu.</source>
        <comment>Alert body explaining what moving to Applications gives; %1 is the folder</comment>
        <translation>Placé dans %1, Lumivane a un emplacement permanent et une entrée dans votre menu des applications.</translation>
    </message>
    <message>
        <source>A copy of Lumivane is already in %1. Replace it with this version?</source>
        <comment>Confirm replacing an existing direct-download install; %1 is the folder</comment>
        <translation>Une copie de Lumivane se trouve déjà dans %1. La remplacer par cette version ?</translation>
    </message>
    <message>
        <source>The store version of Lumivane is already in %1. Replace it with this direct-download version?</source>
        <comment>Confirm replacing the store install; %1 is the folder</comment>
        <translation>La version de Lumivane issue du store se trouve déjà dans %1. La remplacer par cette version téléchargée directement ?</translation>
    </message>
    <message>
        <source>Lumivane could not be moved to the Applications folder.</source>
        <comment>Alert title when the self-move into Applications fails</comment>
        <translation>Impossible de placer Lumivane dans le dossier Applications.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <comment>Button: copy the app into Applications and relaunch it</comment>
        <translation>Déplacer et relancer</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Button: show the app in its folder so it can be dragged</comment>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Not Now</source>
        <comment>Button: dismiss the move-to-Applications offer</comment>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>Button: replace the existing app in Applications</comment>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button: keep the existing app</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button: dismiss the failure alert</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lumivane::AudienceLinkBlock</name>
    <message>
        <source>Audience link</source>
        <translation>Lien pour le public</translation>
    </message>
    <message>
        <source>On the Board</source>
        <translation>Sur le panneau</translation>
    </message>
</context>
<context>
    <name>lumivane::BoardToolbar</name>
    <message>
        <source>Show or hide the library</source>
        <translation>Afficher ou masquer la bibliothèque</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>Modifier le message…</translation>
    </message>
    <message>
        <source>Saved Board</source>
        <translation>Tableau enregistré</translation>
    </message>
    <message>
        <source>Remove Saved Board</source>
        <translation>Retirer le panneau enregistré</translation>
    </message>
    <message>
        <source>Save the sign on the board</source>
        <translation>Enregistrer le panneau</translation>
    </message>
</context>
<context>
    <name>lumivane::CommentsSection</name>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Accept Comments</source>
        <translation>Accepter les commentaires</translation>
    </message>
    <message>
        <source>Off stops and clears audience comments.</source>
        <translation>« Désactivé » arrête et efface les commentaires du public.</translation>
    </message>
    <message>
        <source>Comment Display</source>
        <translation>Affichage des commentaires</translation>
    </message>
    <message>
        <source>Desktop Overlay</source>
        <translation>Superposition sur le bureau</translation>
    </message>
    <message>
        <source>Comments sweep the desktop itself — one transparent layer per display.</source>
        <translation>Les commentaires traversent le bureau lui-même — un calque transparent par écran.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>lumivane::DisplayRoleRow</name>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>lumivane::EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>lumivane::LANConnectionStatus</name>
    <message>
        <source>Same Wi-Fi</source>
        <translation>Même Wi-Fi</translation>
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
        <translation>En pause</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>Retour au message</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>QR Code</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>Clock &amp; QR pane tab</comment>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>lumivane::MeetingPage</name>
    <message>
        <source>Share Window</source>
        <translation>Fenêtre de partage</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Freeform</source>
        <comment>share window aspect: unconstrained resize</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Share the window in Zoom or Meet — only the board is shown.</source>
        <translation>Partagez la fenêtre dans Zoom ou Meet — seul le panneau est affiché.</translation>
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
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>Menu title</comment>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>lumivane::NetworkSection</name>
    <message>
        <source>Phones on the same network can post comments that sweep across the board.</source>
        <translation>Les téléphones du même réseau peuvent publier des commentaires qui traversent le panneau.</translation>
    </message>
</context>
<context>
    <name>lumivane::PanelPlaceholder</name>
    <message>
        <source>Coming soon</source>
        <translation>Bientôt disponible</translation>
    </message>
</context>
<context>
    <name>lumivane::PanelTimerRow</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>lumivane::PasswordStatusLabel</name>
    <message>
        <source>Password Required</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Aucun mot de passe</translation>
    </message>
</context>
<context>
    <name>lumivane::PresetMessagesPage</name>
    <message>
        <source>Preset Messages</source>
        <translation>Messages prédéfinis</translation>
    </message>
    <message>
        <source>Shows text using the current appearance.</source>
        <translation>Affiche le texte avec l’apparence actuelle.</translation>
    </message>
</context>
<context>
    <name>lumivane::QRDisplayControls</name>
    <message>
        <source>Placement</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Corner</source>
        <comment>QR placement: card at bottom-left</comment>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>QR placement: fills the board</comment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Draw with LEDs</source>
        <translation>Dessiner avec les LED</translation>
    </message>
    <message>
        <source>Show Link QR on Board</source>
        <translation>Afficher le QR du lien sur le panneau</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>Afficher le code QR</translation>
    </message>
</context>
<context>
    <name>lumivane::QRPanel</name>
    <message>
        <source>Link URL</source>
        <translation>URL du lien</translation>
    </message>
    <message>
        <source>Link URL</source>
        <comment>QR board: destination field</comment>
        <translation>URL du lien</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>Retour au message</translation>
    </message>
    <message>
        <source>Phones scan the code straight off the board — shorter links keep the modules larger and scan more easily.</source>
        <comment>QR board: usage hint</comment>
        <translation>Les téléphones scannent le code directement sur le panneau — des liens plus courts gardent les modules plus grands et se scannent plus facilement.</translation>
    </message>
</context>
<context>
    <name>lumivane::RecentMessageButton</name>
    <message>
        <source>Save Sign</source>
        <translation>Enregistrer le panneau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>lumivane::RecentMessagesPage</name>
    <message>
        <source>Recent Messages</source>
        <translation>Messages récents</translation>
    </message>
    <message>
        <source>Shows text using the current appearance.</source>
        <translation>Affiche le texte avec l’apparence actuelle.</translation>
    </message>
    <message>
        <source>Clear Recent Messages</source>
        <translation>Effacer les messages récents</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Afficher plus</translation>
    </message>
    <message>
        <source>Show Less</source>
        <translation>Afficher moins</translation>
    </message>
</context>
<context>
    <name>lumivane::RemoteControlPanel</name>
    <message>
        <source>Admin Controls</source>
        <translation>Contrôles d’administration</translation>
    </message>
    <message>
        <source>Audience links are controlled separately.</source>
        <translation>Les liens pour le public se règlent séparément.</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Mot de passe (facultatif)</translation>
    </message>
    <message>
        <source>When set, phones must enter this password to control the board.</source>
        <translation>Si défini, les téléphones doivent saisir ce mot de passe pour contrôler le panneau.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Control page</source>
        <translation>Page de contrôle</translation>
    </message>
</context>
<context>
    <name>lumivane::RemoteLink</name>
    <message>
        <source>Copy Address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
</context>
<context>
    <name>lumivane::RemotePanel</name>
    <message>
        <source>Audience link</source>
        <translation>Lien pour le public</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>À distance</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>No audience link is active.</source>
        <translation>Aucun lien pour le public n’est actif.</translation>
    </message>
</context>
<context>
    <name>lumivane::RoomPasswordBlock</name>
    <message>
        <source>Password (optional)</source>
        <translation>Mot de passe (facultatif)</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nouveau code PIN</translation>
    </message>
    <message>
        <source>When set, phones must enter this password to open the board page.</source>
        <translation>Si défini, les téléphones doivent saisir ce mot de passe pour ouvrir la page du panneau.</translation>
    </message>
</context>
<context>
    <name>lumivane::RoomSection</name>
    <message>
        <source>Anyone who scans the link can post — no shared Wi-Fi needed.</source>
        <translation>Toute personne qui scanne le lien peut publier — pas besoin du même Wi-Fi.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Creating comment room…</source>
        <translation>Création du salon de commentaires…</translation>
    </message>
    <message>
        <source>Can't reach %1 — retrying…</source>
        <translation>Impossible de joindre %1 — nouvelle tentative…</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>lumivane::SavedSignRow</name>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>lumivane::SavedSignsPage</name>
    <message>
        <source>Saved Board</source>
        <translation>Tableau enregistré</translation>
    </message>
    <message>
        <source>Text &amp; Appearance</source>
        <translation>Texte et apparence</translation>
    </message>
    <message>
        <source>Showing QR Code</source>
        <translation>Code QR affiché</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Save the sign on the board</source>
        <translation>Enregistrer le panneau</translation>
    </message>
</context>
<context>
    <name>lumivane::ScreensPage</name>
    <message>
        <source>Wallpaper stays behind desktop icons.</source>
        <translation>Le fond d’écran reste derrière les icônes du bureau.</translation>
    </message>
    <message>
        <source>Board Display fills the screen. Press Esc to leave.</source>
        <translation>L’écran du panneau remplit l’écran. Appuyez sur Échap pour quitter.</translation>
    </message>
    <message>
        <source>Restore Desktop Controls</source>
        <translation>Rétablir les commandes du bureau</translation>
    </message>
</context>
<context>
    <name>lumivane::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Reduce Motion</source>
        <translation>Réduire les animations</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Augmenter le contraste</translation>
    </message>
    <message>
        <source>Dim Flashing Lights</source>
        <translation>Atténuer les lumières clignotantes</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspect</translation>
    </message>
</context>
<context>
    <name>lumivane::ShareWindow</name>
    <message>
        <source>Lumivane Board</source>
        <comment>share window title — the name Zoom/Meet show</comment>
        <translation>Panneau Lumivane</translation>
    </message>
</context>
<context>
    <name>lumivane::SignEditor</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>lumivane::SignField</name>
    <message>
        <source>Edit Message…</source>
        <translation>Modifier le message…</translation>
    </message>
</context>
<context>
    <name>lumivane::SignInspector</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Edit Message…</source>
        <translation>Modifier le message…</translation>
    </message>
    <message>
        <source>QR codes use their own colors.</source>
        <translation>Les codes QR utilisent leurs propres couleurs.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Effects require Still mode.</source>
        <translation>Les effets nécessitent le mode Fixe.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>LED Shape</source>
        <translation>Forme des LED</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Bouncing Balls</source>
        <comment>Ambient board effect: roaming balls</comment>
        <translation>Balles rebondissantes</translation>
    </message>
</context>
<context>
    <name>lumivane::SignInspectorFont</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Back to System Font</source>
        <translation>Revenir à la police système</translation>
    </message>
</context>
<context>
    <name>lumivane::SignLibrary</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrés</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Delete this saved sign?</source>
        <translation>Supprimer ce panneau enregistré ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear all recent messages?</source>
        <translation>Effacer tous les messages récents ?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lumivane::TimePanel</name>
    <message>
        <source>Showing</source>
        <comment>Time panel: what the board shows now</comment>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Selection starts the display.</source>
        <comment>Time panel: choosing a tile shows it</comment>
        <translation>La sélection lance l’affichage.</translation>
    </message>
    <message>
        <source>Clock Seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Countdown Duration</source>
        <translation>Durée du compte à rebours</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Réinitialiser le minuteur</translation>
    </message>
    <message>
        <source>Back to Message</source>
        <translation>Retour au message</translation>
    </message>
    <message>
        <source>Pause Timer</source>
        <translation>Mettre le minuteur en pause</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>No. %1</source>
        <comment>Time panel: the number overlay's value</comment>
        <translation>N° %1</translation>
    </message>
</context>
<context>
    <name>lumivane::TimerReadout</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Remaining</source>
        <comment>Timer readout: countdown</comment>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <comment>Timer readout: stopwatch</comment>
        <translation>Écoulé</translation>
    </message>
</context>
<context>
    <name>lumivane::TrayPanel</name>
    <message>
        <source>Open Lumivane</source>
        <translation>Ouvrir Lumivane</translation>
    </message>
    <message>
        <source>Stop Board</source>
        <translation>Arrêter le tableau</translation>
    </message>
    <message>
        <source>Clear Board</source>
        <translation>Effacer le tableau</translation>
    </message>
</context>
</TS>