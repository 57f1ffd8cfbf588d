# Written by content/story/make_story.py; edit the scenes there, then run it.
# Touches and idle lines, affection group 3: good friends under one roof.

label action_3_0_0:
    show "A_pout"
    엘린 "저기, 멍 때리는 중이야? 눈이 허공에 가 있어."
    엘린 "생각할 게 많으면 나중에 차 마시면서 얘기해."

label action_3_0_1:
    show "B_smile"
    "엘린이 무릎에 수첩을 펴 놓고 뭔가를 적고 있다."
    엘린 "이번 달 장보기 목록. 네가 좋아하는 우유 브랜드도 적어 놨어."

label action_3_1_0:
    show "A_smile"
    "엘린의 머리를 부드럽게 쓰다듬었다."
    엘린 "네가 쓰다듬어 주면 이상하게 기운이 나."

label action_3_1_1:
    show "B_laugh"
    "엘린의 정수리에 귤 하나를 올려놓았다."
    엘린 "어어, 움직이면 떨어져! ……이거 나 먹으라는 거지?"

label action_3_1_2:
    show "A_shy"
    "젖은 엘린의 머리에 수건을 덮어 톡톡 말려 주었다."
    엘린 "비 맞고 들어왔더니…… 고마워. 감기 걸리면 안 되지."

label action_3_1_3:
    show "B_smile"
    "엘린의 머리를 가볍게 두 번 두드렸다."
    엘린 "오늘 발표 잘하고 오라는 뜻이지? 응, 다녀올게."

label action_3_2_0:
    show "A_surprised"
    "입가에 묻은 크림을 가리키며 손을 뻗자, 엘린이 손등으로 입을 가렸다."
    엘린 "아, 안 돼. 말로만 알려 줘. 닦는 건 내가 해."

label action_3_2_1:
    show "B_pout"
    "입술 쪽으로 다가간 손끝을 보고, 엘린이 고개를 홱 돌렸다."
    엘린 "입은 안 돼. 친하니까 더 분명하게 말하는 거야."

label action_3_2_2:
    show "A_pout"
    "엘린이 다가오는 손을 쟁반으로 막았다."
    엘린 "하지 마. 입 쪽으로 오는 손은 싫어. 진짜로."

label action_3_2_3:
    show "B_default"
    "손이 닿기 전에 엘린이 한 걸음 물러나, 숨을 고르고 말했다."
    엘린 "안 돼. 입은 안 된다고 정했어. 이건 바뀌지 않아."

label action_3_3_0:
    show "A_surprised"
    "어깨를 두드리려던 손이 빗나가려는 순간, 엘린이 몸을 옆으로 뺐다."
    엘린 "앗, 그쪽은 안 돼. 어깨는 여기야, 여기."

label action_3_3_1:
    show "B_pout"
    "엘린이 다가오는 손을 보고 들고 있던 책을 가슴께에 세웠다."
    엘린 "거기는 안 돼. 친구라도 그건 예의가 아니야."

label action_3_3_2:
    show "A_pout"
    "손이 닿기 전에, 엘린이 손목을 붙잡아 옆으로 돌려놓았다."
    엘린 "싫어. 그런 손장난은 하지 마. 기분 나빠."

label action_3_3_3:
    show "B_default"
    "엘린이 두 걸음 물러서서 팔짱을 끼고, 차분하게 눈을 맞췄다."
    엘린 "안 돼. 화내기 전에 말하는 거야. 거기는 내가 싫다고 하면 끝이야."

label action_3_4_0:
    show "A_surprised"
    "엘린의 무릎에 쏟아진 과자 부스러기를 털어 주려는데, 엘린이 먼저 일어났다."
    엘린 "어, 괜찮아! 다리는 안 돼. 부스러기는 내가 털게."

label action_3_4_1:
    show "B_pout"
    "다리 쪽으로 손을 뻗자, 엘린이 들고 있던 쿠션을 내려 막았다."
    엘린 "다리는 안 돼. 장난이면 다른 걸로 해."

label action_3_4_2:
    show "A_pout"
    "엘린이 손을 피해 뒤로 한 걸음, 또 한 걸음 물러섰다."
    엘린 "하지 마. 싫다는데 자꾸 그러면 서운해."

label action_3_4_3:
    show "B_default"
    "손이 가까이 가기 전에 엘린이 일어나서, 한참 말없이 바라보았다."
    엘린 "그만. 다리는 안 돼. 친구로서 진심으로 부탁하는 거야."

label action_3_6_0:
    show "A_smile"
    "엘린의 손을 잡고 가볍게 흔들었다."
    엘린 "뭐야, 기분 좋은 일 있었어? 나도 덩달아 좋아지네."

label action_3_6_1:
    show "B_laugh"
    "엘린과 가위바위보를 하자며 주먹을 내밀었다."
    엘린 "좋아! 지는 사람이 쓰레기 버리기. 가위, 바위, 보!"

label action_3_6_2:
    show "A_shy"
    "반창고를 붙인 엘린의 손가락을 살며시 잡아 보았다."
    엘린 "칼질하다 살짝 베였어. 별거 아니야. 걱정해 줘서 고마워."

label action_3_6_3:
    show "B_smile"
    "높은 선반에서 상자를 내리는 엘린의 손을 받쳐 주었다."
    엘린 "휴, 떨어뜨릴 뻔했다. 역시 둘이 하니까 금방이네."

label action_3_7_0:
    show "A_surprised"
    "허리께로 손을 가져가자, 엘린이 폴짝 뛰어 옆으로 비켰다."
    엘린 "앗, 허리는 안 돼! 놀라서 심장 떨어지는 줄 알았어."

label action_3_7_1:
    show "B_pout"
    "손이 닿기 전에, 엘린이 들고 있던 행주로 손을 톡 쳤다."
    엘린 "거기는 만지는 데 아니야. 하지 마."

label action_3_7_2:
    show "A_pout"
    "엘린이 뒤를 돌아보며, 다가오던 손을 손바닥으로 막았다."
    엘린 "싫어. 허리 쪽 장난은 웃으면서 받아 줄 수 없어."

label action_3_7_3:
    show "B_default"
    "엘린이 똑바로 선 채, 단호하게 고개를 저었다."
    엘린 "안 돼. 한 번 더 그러면 오늘 저녁은 따로 먹을 거야."
