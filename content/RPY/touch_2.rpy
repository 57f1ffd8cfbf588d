# Written by content/story/make_story.py; edit the scenes there, then run it.
# Touches and idle lines, affection group 2: housemates becoming friends.

label action_2_0_0:
    show "A_smile"
    엘린 "흥얼흥얼…… 아, 들었어? 요즘 이 노래가 머리에서 안 떠나."
    엘린 "가사는 반밖에 몰라. 나머지는 대충 지어서 불러."

label action_2_0_1:
    show "B_default"
    "엘린이 창틀의 화분을 하나씩 돌려 놓고 있다."
    엘린 "한쪽만 해를 보면 삐딱하게 자라거든. 너도 가끔 돌려 줘."

label action_2_1_0:
    show "A_laugh"
    "엘린의 머리를 쓱쓱 쓰다듬었다."
    엘린 "아하하, 머리 다 헝클어지겠다! 오늘 약속 없으니까 봐줄게."

label action_2_1_1:
    show "B_shy"
    "머리 위에 손을 살포시 얹었다."
    엘린 "오늘 좀 지쳐 보였어? 티 안 내려고 했는데. ……고마워."

label action_2_1_2:
    show "A_smile"
    "엘린의 머리에 내려앉은 꽃잎을 털어 주었다."
    엘린 "꽃잎? 마당 벚나무가 벌써 지나 봐. 한 장은 책갈피로 할래."

label action_2_1_3:
    show "B_laugh"
    "엘린의 머리를 강아지 달래듯 쓰다듬었다."
    엘린 "멍! ……아, 나도 모르게 짖었잖아. 네 탓이야."

label action_2_2_0:
    show "A_surprised"
    "입가의 소스를 닦아 주려고 손을 뻗자, 엘린이 휴지를 먼저 집어 들었다."
    엘린 "잠깐, 입은 안 돼! 내가 닦을게. 알려 줘서 고마워."

label action_2_2_1:
    show "B_pout"
    "얼굴 가까이 손을 가져가자, 엘린이 뒤로 한 발 물러섰다."
    엘린 "친구라도 입은 안 돼. 이건 친한 거랑 상관없어."

label action_2_2_2:
    show "A_pout"
    "입술 쪽으로 향한 손을, 엘린이 닿기 전에 붙잡아 내려놓았다."
    엘린 "하지 마. 입은 싫다고 했잖아. 이 손은 여기."

label action_2_2_3:
    show "B_default"
    "엘린은 손이 다가오기도 전에 몸을 빼고 표정을 굳혔다."
    엘린 "그만. 입은 안 돼. 친구로 잘 지내고 싶으니까 이건 지켜 줘."

label action_2_3_0:
    show "A_surprised"
    "카디건에 붙은 털을 떼 주려는데, 손이 닿기 전에 엘린이 뒤로 물러섰다."
    엘린 "어, 거기는 안 돼. 털은 테이프로 뗄게."

label action_2_3_1:
    show "B_pout"
    "엘린이 다가오는 손을 보고 팔을 모아 앞을 가렸다."
    엘린 "스톱. 거기는 내 개인 공간이야. 친구여도 안 돼."

label action_2_3_2:
    show "A_pout"
    "손이 가까이 가기도 전에, 엘린이 빙글 돌아서 등을 보였다."
    엘린 "싫어. 그런 장난은 하지 말아 줘. 웃기지도 않아."

label action_2_3_3:
    show "B_default"
    "엘린이 한 걸음 물러서더니, 손을 내려 달라는 듯 고개를 저었다."
    엘린 "안 돼. 이건 몇 번이고 같은 대답이야. 거기는 안 돼."

label action_2_4_0:
    show "A_surprised"
    "엘린의 무릎 쪽으로 손을 뻗자, 엘린이 몸을 옆으로 틀어 피했다."
    엘린 "어, 다리는 안 돼. 바닥에 뭐 떨어졌으면 내가 주울게."

label action_2_4_1:
    show "B_pout"
    "발끝 쪽으로 손을 내밀자, 엘린이 슬리퍼 신은 발을 뒤로 뺐다."
    엘린 "다리는 건드리지 마. 간지러운 것도 싫고, 그냥 싫어."

label action_2_4_2:
    show "A_pout"
    "엘린이 손을 피해 몇 걸음 떨어진 곳으로 옮겨 섰다."
    엘린 "하지 마. 친구 사이에도 안 되는 건 안 되는 거야."

label action_2_4_3:
    show "B_default"
    "다리로 향한 손을 보고, 엘린이 조용히 뒤로 물러나 거리를 벌렸다."
    엘린 "그만. 다리는 안 돼. 진지하게 말하는 거니까 기억해 줘."

label action_2_6_0:
    show "A_laugh"
    "하이파이브를 하자고 손을 들었다."
    엘린 "짝! 오늘 설거지 내기, 우리 둘 다 이겼다!"

label action_2_6_1:
    show "B_smile"
    "엘린이 새끼손가락을 내밀어, 손가락을 걸었다."
    엘린 "약속! 이번 주말엔 같이 대청소하는 거다."

label action_2_6_2:
    show "A_shy"
    "엘린의 손을 잡아 주었다."
    엘린 "헤헤, 손 잡으니까 든든하다. 친구 손은 원래 이런 건가?"

label action_2_6_3:
    show "B_surprised"
    "찬바람에 언 엘린의 손을 두 손으로 감싸 주었다."
    엘린 "와, 따뜻해. 장갑 깜빡한 거 어떻게 알았어?"

label action_2_7_0:
    show "A_surprised"
    "뒤에서 허리를 툭 치려던 손을, 엘린이 먼저 눈치채고 피했다."
    엘린 "앗, 안 돼! 허리는 놀라니까 하지 마."

label action_2_7_1:
    show "B_pout"
    "허리께로 손이 향하자, 엘린이 몸을 틀어 손을 피했다."
    엘린 "거기는 안 돼. 친구 사이 장난도 거기는 빼 줘."

label action_2_7_2:
    show "A_pout"
    "손이 닿기 전에, 엘린이 돌아서서 손목을 붙잡았다."
    엘린 "그만. 싫다고 했을 때 멈추는 게 친구야."

label action_2_7_3:
    show "B_default"
    "엘린이 손을 피해 등을 돌려 걸어가다가, 멈춰 서서 돌아보았다."
    엘린 "허리는 안 돼. 장난 아니고, 정말 싫어서 하는 말이야."
