# Written by content/story/make_story.py; edit the scenes there, then run it.
# Touches and idle lines, affection group 0: two housemates who have just met.

label action_0_0_0:
    show "A_default"
    "엘린이 손가락을 하나씩 접으며 뭔가를 세고 있다."
    엘린 "네 짐 상자, 아직 세 개 남았더라. 풀 때 도와줄까?"

label action_0_0_1:
    show "B_smile"
    엘린 "저기, 이 집에서 궁금한 거 있으면 물어봐."
    엘린 "세탁기 버튼이 좀 헷갈리거든. 나도 처음에 한참 헤맸어."

label action_0_1_0:
    show "A_surprised"
    "엘린의 머리에 붙은 종이 조각을 집어 주었다."
    엘린 "어, 상자 뜯다가 붙었나 봐. 고마워!"

label action_0_1_1:
    show "B_shy"
    "손을 뻗어 엘린의 머리를 가볍게 쓰다듬었다."
    엘린 "앗…… 쓰다듬어 주니까 좀 쑥스럽다. 그래도 싫진 않아."

label action_0_1_2:
    show "A_smile"
    "바람에 뻗친 엘린의 앞머리를 손끝으로 정리해 주었다."
    엘린 "아, 밖에서 바람 많이 맞았거든. 이제 괜찮아?"

label action_0_1_3:
    show "B_laugh"
    "엘린의 머리 위에 손을 얹고 키를 재는 시늉을 했다."
    엘린 "뭐야, 키 재는 거야? 나 생각보다 크거든!"

label action_0_2_0:
    show "A_surprised"
    "과자 부스러기를 떼어 주려고 손을 뻗자, 엘린이 먼저 고개를 돌렸다."
    엘린 "아, 안 돼. 얼굴은 내가 닦을게. 묻은 게 있으면 말로 알려 줘."

label action_0_2_1:
    show "B_pout"
    "입가로 손가락이 다가가기도 전에, 엘린이 한 걸음 물러섰다."
    엘린 "잠깐, 입 쪽은 안 돼. 그런 장난은 좋아하지 않아."

label action_0_2_2:
    show "A_pout"
    "얼굴 쪽으로 손을 가져가자, 엘린이 손바닥을 들어 막았다."
    엘린 "거기서 멈춰. 입술은 안 돼. 확실하게 말해 둘게."

label action_0_2_3:
    show "B_default"
    "입가로 뻗은 손을, 닿기 전에 엘린이 손목째 살짝 밀어냈다."
    엘린 "하지 마. 같이 사는 사람끼리는 이런 게 제일 중요해. 입은 안 돼."

label action_0_3_0:
    show "A_surprised"
    "엘린 쪽으로 손을 뻗자, 엘린이 한 걸음 물러서며 팔로 앞을 가렸다."
    엘린 "어어, 거긴 안 돼! 손은 거기까지만."

label action_0_3_1:
    show "B_pout"
    "카디건 단추 쪽으로 손이 가자, 엘린이 팔짱을 끼며 뒤로 물러났다."
    엘린 "거기는 안 돼. 같이 살려면 이건 꼭 지켜 줘."

label action_0_3_2:
    show "A_default"
    "손이 가까이 가기 전에, 엘린이 들고 있던 쿠션을 앞으로 끌어안아 막았다."
    엘린 "싫어. 그런 장난은 하지 마. 진심이야."

label action_0_3_3:
    show "B_pout"
    "손을 뻗자 엘린이 한 발 물러서더니, 정색하고 마주 보았다."
    엘린 "하지 마. 농담으로 넘길 일이 아니야. 또 그러면 방으로 들어갈 거야."

label action_0_4_0:
    show "A_surprised"
    "엘린의 무릎 쪽으로 손을 뻗자, 엘린이 재빨리 한 걸음 비켜섰다."
    엘린 "앗, 다리는 안 돼. 필요한 게 있으면 말로 해 줘."

label action_0_4_1:
    show "B_pout"
    "발목 쪽으로 손을 내밀자, 엘린이 얼른 한 걸음 물러섰다."
    엘린 "다리 만지는 건 싫어. 장난이라도 안 돼."

label action_0_4_2:
    show "A_default"
    "손이 다리에 닿기 전에, 엘린이 뒤로 한 발 물러섰다."
    엘린 "그만. 거기는 안 된다고 분명히 말할게."

label action_0_4_3:
    show "B_pout"
    "다리 쪽으로 뻗은 손을 보고, 엘린이 뒤로 물러나 팔짱을 꼈다."
    엘린 "하지 마. 너랑은 편하게 지내고 싶은데, 이러면 불편해져."

label action_0_6_0:
    show "A_smile"
    "악수하자며 손을 내밀었다."
    엘린 "좋아, 정식으로 인사하자. 앞으로 잘 지내 보자!"

label action_0_6_1:
    show "B_surprised"
    "무거운 장바구니를 든 엘린의 손에서 손잡이 하나를 나눠 잡았다."
    엘린 "어, 같이 들어 주는 거야? 덕분에 팔이 살았다."

label action_0_6_2:
    show "A_shy"
    "엘린의 손을 가볍게 잡았다."
    엘린 "손 차갑지? 나 원래 손이 좀 차. 놀랐다면 미안."

label action_0_6_3:
    show "B_laugh"
    "하이파이브를 하려고 손바닥을 들었다."
    엘린 "짝! 이삿짐 정리 끝난 기념이야. 수고했어!"

label action_0_7_0:
    show "A_surprised"
    "뒤에서 엘린의 허리께를 톡 치려던 손을, 엘린이 돌아서며 피했다."
    엘린 "앗, 허리는 안 돼! 부를 땐 이름으로 불러 줘."

label action_0_7_1:
    show "B_pout"
    "허리 쪽으로 손이 다가가자, 엘린이 몸을 돌려 손을 피했다."
    엘린 "거기는 안 돼. 뒤에서 그러면 깜짝 놀란단 말이야."

label action_0_7_2:
    show "A_pout"
    "손이 닿기 전에, 엘린이 뒤돌아서 손목을 잡아 멈췄다."
    엘린 "그만. 허리는 만지지 마. 장난으로라도 싫어."

label action_0_7_3:
    show "B_default"
    "다가오는 손을 보자, 엘린은 두 걸음 뒤로 물러서서 거리를 두었다."
    엘린 "안 돼. 진지하게 하는 말이야. 한 집에 살려면 서로 지킬 건 지켜야지."
