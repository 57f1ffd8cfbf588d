# The first visit: a sunny morning in Mirel's room.

label intro:
    scene "bg_day"
    music "music_room_day"
    "窓の向こうから、朝の光がたっぷり差し込んでいる。"
    play "sfx_knock"
    "コンコン。ノックすると、中からぱたぱたと足音が近づいてきた。"
    show "mirel_surprised"
    voice "mirel_v_surprise"
    ミレル "えっ、もう来たの？まだ髪も乾かしてないのに！"
    show "mirel_smile"
    voice "mirel_v_hello"
    ミレル "こほん、やり直すね。いらっしゃい！[room]へようこそ！"
    "[heroine]は、\[名前] の欄が空いたままのドアの表札を指さして笑った。"
    ミレル "引っ越してもう一週間なのに、まだ表札も書けてないんだ。"
    menu:
        "名前、書いてあげようか？":
            show "mirel_shy"
            ミレル "ほんと？じゃあ今度、とびきりきれいな字でお願いね。"
        tea "まずはお茶にしよう。":
            jump tea_time
        "秘密の話を聞かせて。" if False:
            ミレル "それは、もう少し仲良くなってから教えてあげる。"
        "部屋を見て回る。" if True:
            ミレル "好きに見ていいよ。窓辺の[flower]の鉢植えが自慢なの。"
    saveInt("intro", 1)
    saveBool("met_mirel", True)
    ミレル "これからも遊びに来てね。約束だよ！"
    return

label tea_time:
    ミレル "ちょうどお湯を沸かしてたの。ちょっと待ってて！"
    show "teacup"
    setPivot("prop", "BottomCenter")
    setAnchor("prop", "BottomLeft")
    setSize("prop", 180, 150)
    setPosition("prop", 200, 540)
    show "mirel_smile"
    play "sfx_pop"
    ミレル "今日でもう[cups]杯目なのに、茶葉の量がまだよくわからないの。"
    "あたたかい湯気が、ふわふわと立ちのぼる。"
    hide "teacup"
    ミレル "ふふ、おいしそうに飲んでくれてありがとう。"
