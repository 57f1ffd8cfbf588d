# The first affection event: an evening talk, and the way back to the stage.

label event_1:
    scene "bg_evening"
    music "music_room_evening"
    show "mirel_cozy_closed"
    "夕焼けが、部屋の中をオレンジ色に染めていく。"
    voice "mirel_v_hmm"
    ミレル "もう夕方だね。今日は一日、本当に楽しかった。"
    playEffect("shake2")
    play "sfx_chime"
    ミレル "あっ、また風鈴が鳴った。風が強くなってきたのかな。"
    show "mirel_surprised"
    effect "shake1"
    "ガタン！風で窓が大きく揺れた。"
    show "mirel_sad"
    ミレル "……あのね。ときどき、この部屋がちょっと広く感じるの。"
    show "mirel_shy"
    ミレル "だから、きみが来てくれると、すごくうれしい。"
    stop
    saveInt("event1", 1)
    "音楽が止んで、時計の秒針の音だけが静かに響く。"
    menu:
        "明日また来るね。":
            show "mirel_cozy_smile"
            voice "mirel_v_laugh"
            ミレル "うん！明日はクッキーを焼いておくね！"
            ミレル "またね。気をつけて帰ってね！"
        stage "最初の画面に戻る。":
            jump stage_reload

label stage_reload:
    "舞台をはじめから整え直す。"
    loadStageScene("engine")
