# Everyday chats of the first affection group.

label dialogue_0_0:
    scene "bg_day"
    show "mirel_cozy_smile"
    ミレル "今日は何して遊ぼうか？"
    if False:
        ミレル "雨だし、おうちで映画でも観る？"
    elif True:
        ミレル "こんなにいい天気だし、まずは窓を全開にしよう！"
    else:
        ミレル "うーん、何も思いつかないや。"
    while False:
        "[heroine]は鼻歌まじりに窓を開けた。"
        play "sfx_chime"
        "窓辺の風鈴が、風にちりんと鳴った。"
    menu 10:
        "散歩に行こう。":
            ミレル "いいね！上着だけ着替えてくるね！"
            hide "mirel"
            "[heroine]はクローゼットのほうへ、とてとてと駆けていった。"
            show "mirel_smile"
            move("mirel", 0, 40, "EaseOut", 300)
            ミレル "じゃーん！どう、似合う？"
            move("mirel", 0, 0, "EaseIn", 300)
        "ここでおしゃべりしよう。":
            ミレル "じゃあ、最近読んでる本の話を聞いてくれる？主人公が猫なの。"
            pass
    ミレル "きみといると、時間があっという間だね。"

label dialogue_0_1:
    scene "bg_day"
    show "mirel_closed"
    "どこからか、小さな鼻歌が聞こえてくる。"
    call hum_song
    show "mirel_surprised"
    ミレル "あっ、聞いてたの？恥ずかしい……"
    show "mirel_shy"
    "[heroine]は「しーっ！」と唇に指を当てた。"
    ミレル "今のは、聞かなかったことにして。"
    while True:
        menu:
            "もう一曲だけ歌って。":
                show "mirel_closed"
                call hum_song
                show "mirel_smile"
                ミレル "どう？今度はちょっと上手だったでしょ？"
            "もう十分だよ、ありがとう。":
                ミレル "今度は一緒に歌おうね！"
                return

label hum_song:
    voice "dummyVoice"
    ミレル "ららら～、らら～♪"
    setScale("mirel", 1.05, "EaseInOut", 600)
    "歌に合わせて、[heroine]の体がゆらゆら揺れる。"
    setScale("mirel", 1.0, "EaseInOut", 600)
