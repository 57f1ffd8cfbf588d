# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Touch reactions and idle lines
label action_9_0_0:
    show "A_smile"
    エリン "あのね、今日もありがとう。"

label action_9_0_1:
    show "B_sleepy"
    エリン "ちょっとだけ寄りかかってもいい……？あ、肩じゃなくてクッションにね。"

label action_9_1_0:
    show "B_shy"
    "頭の上に、ぽんと手をのせた。"
    エリン "きみになら、いつでもなでてほしい。"
    エリン "……ありがとう。"

label action_9_1_1:
    show "A_smile"
    "乱れた前髪を直してあげた。"
    エリン "こうしてると、世界が静かになるみたい。"
    エリン "今日もがんばろうね。"

label action_9_1_2:
    show "B_laugh"
    "頭をぽんぽんとなでた。"
    エリン "えへへ、今日のなでなでノルマ達成！"
    show "B_smile"
    エリン "こういうの、いいね。"

label action_9_1_3:
    show "A_smile"
    "エリンの頭を、そっとなでた。"
    エリン "ありがとう。本当にうれしい。"
    show "A_laugh"
    エリン "さあ、お茶にしよう。"

label action_9_2_0:
    show "B_shy"
    "エリンの唇のほうへ指を近づけた。"
    エリン "きみでも口はだめ。心の準備ができるまで、待っててね。"
    show "B_laugh"
    エリン "あはは、そんな申し訳なさそうな顔しなくていいよ。"

label action_9_2_1:
    show "A_pout"
    "いたずらっぽく、顔に手を近づけた。"
    エリン "だーめ。でも、きみがいやなわけじゃないよ。"
    show "A_default"
    エリン "お互い心地いい距離を守れば、もっと仲良くなれるよ。"

label action_9_2_2:
    show "B_smile"
    "口もとに何かついていると言って、手を伸ばした。"
    エリン "そのかわり、今日は手をぎゅっと握ってあげる。"
    エリン "かわりにおやつを分けっこしよう。それで仲直り！"

label action_9_2_3:
    show "A_default"
    "口もとに手を伸ばした。"
    エリン "わたしたちの間でも、守ることは守ろうね。"
    show "A_pout"
    エリン "次は本当にイエローカードだからね。"

label action_9_3_0:
    show "B_pout"
    "服の糸くずを取ろうとして、手が近づきすぎた。"
    エリン "どんなに好きでも、それはだめ。"
    show "B_default"
    エリン "お互い心地いい距離を守れば、もっと仲良くなれるよ。"

label action_9_3_1:
    show "A_default"
    "手を伸ばしたら、エリンが一歩下がった。"
    エリン "きみがわたしを大切にしてくれるの、知ってる。だから手はこっち。"
    show "A_smile"
    エリン "かわりにおやつを分けっこしよう。それで仲直り！"

label action_9_3_2:
    show "B_shy"
    "肩をたたこうとした手が、ずれてしまった。"
    エリン "冗談でしょ？……冗談でも、だめ。"
    show "B_pout"
    エリン "次は本当にイエローカードだからね。"

label action_9_3_3:
    show "A_smile"
    "何気なく伸ばした手の先は、触れてはいけないところだった。"
    エリン "だめ。かわりに、ぎゅってしてあげる。肩だけね！"
    show "A_default"
    エリン "わかればよろしい。さあ、また仲良くしよう。"

label action_9_4_0:
    show "B_pout"
    "ひざを、ちょんとつついた。"
    エリン "好きな人でも、足はだめ。"
    show "B_smile"
    エリン "かわりにおやつを分けっこしよう。それで仲直り！"

label action_9_4_1:
    show "A_smile"
    "足に手が触れそうになった。"
    エリン "かわりに、今夜お散歩につき合ってくれる？"
    show "A_pout"
    エリン "次は本当にイエローカードだからね。"

label action_9_4_2:
    show "B_default"
    "足もとにしゃがんで、手を出した。"
    エリン "その手は、わたしと手をつなぐのに使って。"
    エリン "わかればよろしい。さあ、また仲良くしよう。"

label action_9_4_3:
    show "A_laugh"
    "エリンの足のほうへ手を伸ばした。"
    エリン "だーめ。くすぐったい！"
    show "A_smile"
    エリン "頭をなでるのと、手をつなぐのはいいよ。"

label action_9_6_0:
    show "B_shy"
    "差し出した手に、エリンが手を重ねた。"
    エリン "きみと手をつないでたら、どこへでも行けそう。"
    show "B_smile"
    エリン "次はわたしがしてあげる番ね。"

label action_9_6_1:
    show "A_smile"
    "エリンの指先に、ちょんと触れた。"
    エリン "これからも、こうして手をつないで歩こうね。"
    show "A_laugh"
    エリン "えへへ、いい気分。"

label action_9_6_2:
    show "B_smile"
    "ハイタッチをするように手を上げた。"
    エリン "あったかい……ありがとう。"
    show "B_shy"
    エリン "……ありがとう。"

label action_9_6_3:
    show "A_laugh"
    "エリンの手を、そっと握った。"
    エリン "えへへ、今日はわたしから離さないからね。"
    show "A_smile"
    エリン "今日もがんばろうね。"

label action_9_7_0:
    show "B_pout"
    "後ろから、いたずらでエリンをつつこうとした。"
    エリン "好きでも、それはだめ。わかるよね？"
    show "B_smile"
    エリン "頭をなでるのと、手をつなぐのはいいよ。"

label action_9_7_1:
    show "A_default"
    "わき腹をくすぐるように手を伸ばした。"
    エリン "わたしを大事にしてくれるなら、そこは我慢して。"
    show "A_pout"
    エリン "今回だけは許してあげる。"

label action_9_7_2:
    show "B_smile"
    "腰のあたりに手を置こうとした。"
    エリン "かわりに、手をつないで並んで立とう。"
    show "B_laugh"
    エリン "あはは、そんな申し訳なさそうな顔しなくていいよ。"

label action_9_7_3:
    show "A_laugh"
    "エリンの腰のほうへ、手が伸びた。"
    エリン "だめ！くすぐったいんだってば。"
    show "A_default"
    エリン "お互い心地いい距離を守れば、もっと仲良くなれるよ。"
