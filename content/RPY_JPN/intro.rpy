# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# The first visit: moving into the shared house.

label intro:
    scene "BG_Corridor"
    music "mati"
    "スーツケースを引いて、路地の奥の[house]の前に立った。壁をはうツタに、若葉が出ている。"
    "今日からここが新しい住まいだ。家をシェアする人がひとりいると聞いている。"
    play "sfx_door"
    show "A_surprised"
    voice "intro_01"
    エリン "あっ、来た！新しく引っ越してくる人ですよね？"
    show "A_smile"
    voice "intro_02"
    エリン "はじめまして。エリンです。この家に先に住んでました。"
    エリン "荷物、重いでしょう？まずは入ってください。玄関の段差に気をつけて。"
    menu:
        "よろしくお願いします。":
            show "A_laugh"
            エリン "こちらこそ！一緒に住む人がいい人そうで、よかった。"
        "すてきな家ですね。":
            show "A_smile"
            エリン "でしょう？ツタが壁一面を覆ってて、夏は緑色の家になるんですよ。"
    show "B_default"
    エリン "そういえば、わたし二十二なんですけど……もしかして、歳、近くないですか？"
    "歳を言い合ってみると、ひとつかふたつしか違わなかった。"
    エリン "じゃあ、敬語やめませんか？一緒に住むのに、ずっと敬語だとぎこちないし。"
    menu:
        "うん、気楽に話そう。":
            show "B_laugh"
            voice "intro_03"
            エリン "やった！じゃあ今からタメ口ね。よろしく！"
        "ゆっくり慣れていこう。":
            show "B_smile"
            エリン "うん、ゆっくりね。……って、もうタメ口になってるね。"
    scene "BG_Playroom"
    show "A_smile"
    "エリンが家の中を順番に案内してくれる。日の当たるリビング、小さなキッチン、きしむ階段。"
    エリン "ここがリビング。共用だから、自由に使ってね。"
    エリン "わたしはたいていこのソファにいるよ。退屈なら、いつでも話しかけて。"
    エリン "台所の棚は、上の段がわたし、下の段がきみ。冷蔵庫のものには名前を書くこと！"
    エリン "階段は三段目がいちばんきしむの。夜遅くに上がるときは、飛ばしてね。"
    show "A_default"
    エリン "あ、それと、この家で暮らすコツをまとめたメモがあるの。見てみて。"
    InvokeTutorialPage
    show "A_smile"
    エリン "読んだ？わからないことがあったら、わたしに聞いてね。"
    show "A_shy"
    voice "intro_04"
    エリン "これから仲良くしようね。この家、きっともっと好きになるよ。"
    saveInt("intro", 1)
