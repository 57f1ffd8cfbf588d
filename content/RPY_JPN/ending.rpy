# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# The ending: one of nine, by affection, the questions, the confessions, an earlier ending and
# a last choice. Each records itself with endGame and shows its picture; then the round resets.

label event_10:
    scene "BG_Garden"
    music "ending_theme"
    show "A_default"
    "春風の吹く夕暮れ、エリンが庭のベンチで待っていた。"
    voice "end_00"
    エリン "来てくれたんだ。今日はどうしても話したいことがあったの。"
    if completed:
        show "A_smile"
        エリン "不思議だね。この場面、どこかで見たことがある気がする。"
    エリン "家の前の桜が咲いたよ。ふたりで迎える春だね。"
    if loveHigh:
        if WasCompleteAllConfessions:
            if doneAllQ:
                call ending_promise
            else:
                call ending_three
        elif doneAllQ:
            call ending_four
        elif doneAllQ1:
            call ending_five
        elif doneAllQ2:
            call ending_six
        elif completed:
            call ending_seven
        else:
            call ending_choice
    elif loveMid:
        call ending_eight
    else:
        call ending_nine
    hide "cg"
    show "A_smile"
    voice "end_99"
    エリン "これからもよろしくね。わたしたちの家で、一緒に。"
    # The round ends here: progress goes back to the start, the "Complete" mark and the
    # player's own settings stay, and after the ending's screens the introduction plays again.
    "ふたりの物語はここまで。そしてもう一度、出会った日の春がやってくる。"
    newRound

# All questions and all confessions: a last choice between two happy endings.
label ending_promise:
    show "A_shy"
    voice "end_01"
    エリン "きみに十二個のことを聞いて、わたしの秘密も全部話した。今度はきみの答えが聞きたい。"
    menu:
        "この家で、ずっと一緒に暮らそう。":
            show "A_laugh"
            voice "end_11"
            エリン "……うん！明日も、来年も、この家で。"
            hide "ellin"
            show "CG_Ending_1"
            endGame(1)
            "エンディング1「ツタの家の春」"
        "きみのパン屋、一緒に開こう。":
            show "A_surprised"
            voice "end_21"
            エリン "ほんと？看板の横に、きみの名前も並べて書くね！"
            hide "ellin"
            show "CG_Ending_2"
            endGame(2)
            "エンディング2「[bakery]の最初のお客さん」"
    エリン "ありがとう。本当に。"

# Every confession, but some questions never asked.
label ending_three:
    show "A_smile"
    if WasCompleteConfession4:
        エリン "一年前の手紙に書いた気持ち、今も変わってないよ。"
    voice "end_31"
    エリン "でも、まだきみについて知らないことがたくさんある。これからゆっくり聞いていくね。"
    hide "ellin"
    show "CG_Ending_3"
    endGame(3)
    "エンディング3「まだ残っている質問」"

# Every question, but not every secret told.
label ending_four:
    show "A_shy"
    voice "end_41"
    エリン "きみのことは、もう全部知ってる気がする。でもわたしには、まだ言えてないことがあるの。"
    エリン "それは次の春に話すね。待っててくれる？"
    hide "ellin"
    show "CG_Ending_4"
    endGame(4)
    "エンディング4「次の春の約束」"

# The first six questions only.
label ending_five:
    show "A_smile"
    if DoneQ1:
        エリン "最初に聞いた好きな季節、覚えてる？"
    voice "end_51"
    エリン "出会ったころから今まで、ひとつひとつ全部覚えてるよ。"
    hide "ellin"
    show "CG_Ending_5"
    endGame(5)
    "エンディング5「はじまりの記憶」"

# The last six questions only.
label ending_six:
    show "A_smile"
    if DoneQ12:
        エリン "この家でいちばん好きな場所、わたしも同じだよ。"
    voice "end_61"
    エリン "最近のわたしたちのことは、たくさんわかった。今度は昔の話も聞かせて。"
    hide "ellin"
    show "CG_Ending_6"
    endGame(6)
    "エンディング6「これからのわたしたち」"

# A second spring: an ending reached before, and little asked this time.
label ending_seven:
    show "A_laugh"
    voice "end_71"
    エリン "なんだかわたしたち、この春をもう一度迎えてる気がする。でも、何度でもうれしい。"
    hide "ellin"
    show "CG_Ending_7"
    endGame(7)
    "エンディング7「二度目の春」"

# Few questions, few secrets: the player chooses how the spring goes on.
label ending_choice:
    show "A_default"
    エリン "わたしたち、これからどうしていこうか？"
    menu:
        "今までどおり、いい友だちで。":
            call ending_eight
        "お互いの夢を応援しよう。":
            call ending_nine

# Good housemates.
label ending_eight:
    show "A_smile"
    voice "end_81"
    エリン "今みたいに一緒にごはん食べて、一緒に笑って。それがいちばんいい気がする。"
    hide "ellin"
    show "CG_Ending_8"
    endGame(8)
    "エンディング8「いいお隣さん、いい友だち」"

# Each to their own dream, with a promise to meet again.
label ending_nine:
    show "A_sad"
    voice "end_91"
    エリン "わたし、製パンの学校に行こうと思うの。この家を出ることになるけど……"
    show "A_smile"
    エリン "最初に焼いたパンは、絶対きみに送るね。約束。"
    hide "ellin"
    show "CG_Ending_9"
    endGame(9)
    "エンディング9「それぞれの春」"
