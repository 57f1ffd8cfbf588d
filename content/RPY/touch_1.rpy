# Written by content/story/make_story.py; edit the scenes there, then run it.
# Touches and idle lines, affection group 1: a few weeks in, still learning each other's habits.

label action_1_0_0:
    show "A_sleepy"
    "엘린이 가만히 귀를 기울이고 있다."
    엘린 "이 집은 조용해서 시계 소리가 다 들려. 처음엔 그게 좀 무서웠어."

label action_1_0_1:
    show "B_default"
    엘린 "저기, 쓰레기 버리는 날이 화요일이랑 금요일인 거 알지?"
    엘린 "나도 자주 까먹어. 현관에 메모 붙여 둘게."

label action_1_1_0:
    show "A_shy"
    "엘린의 머리를 살짝 쓰다듬었다."
    엘린 "음…… 칭찬받는 기분이네. 나 오늘 뭐 잘했어?"

label action_1_1_1:
    show "B_smile"
    "엘린의 머리카락에 붙은 작은 나뭇잎을 떼어 주었다."
    엘린 "마당 쓸다가 붙었나 보다. 말 안 했으면 하루 종일 달고 다녔겠어."

label action_1_1_2:
    show "A_laugh"
    "엘린의 머리를 토닥토닥 두드렸다."
    엘린 "헤헤, 꼭 어린애 달래는 것 같잖아. 그래도 기분은 좋다."

label action_1_1_3:
    show "B_surprised"
    "삐뚤어진 엘린의 머리핀을 바로 꽂아 주었다."
    엘린 "어, 삐뚤어져 있었어? 아침부터 계속 그랬나 봐. 고마워."

label action_1_2_0:
    show "A_surprised"
    "장난으로 엘린의 입가를 향해 손가락을 뻗자, 엘린이 고개를 뒤로 뺐다."
    엘린 "어, 안 돼! 입은 장난치는 데 아니야."

label action_1_2_1:
    show "B_pout"
    "손이 얼굴에 닿기 전에, 엘린이 책으로 얼굴 앞을 가렸다."
    엘린 "입은 안 돼. 얼굴에 뭐 묻었으면 거울 볼게."

label action_1_2_2:
    show "A_pout"
    "입술 쪽으로 다가간 손을, 엘린이 닿기 전에 손등으로 막았다."
    엘린 "싫어. 입 쪽으로 손 오는 건 정말 싫어."

label action_1_2_3:
    show "B_default"
    "엘린은 다가오는 손을 보고 한 걸음 물러서서 똑바로 바라보았다."
    엘린 "하지 마. 입은 안 돼. 이건 웃으면서 넘어갈 수 없어."

label action_1_3_0:
    show "A_surprised"
    "옷에 붙은 실밥을 떼어 주려는데, 손이 가기 전에 엘린이 몸을 틀었다."
    엘린 "앗, 거기는 안 돼. 실밥은 내가 뗄게."

label action_1_3_1:
    show "B_pout"
    "손이 너무 가까이 가기 전에, 엘린이 한 걸음 뒤로 물러섰다."
    엘린 "거기는 안 돼. 만지면 안 되는 곳이야. 알지?"

label action_1_3_2:
    show "A_pout"
    "엘린이 다가오는 손을 보자 들고 있던 빨래 바구니를 앞으로 내밀었다."
    엘린 "안 돼. 그런 장난은 재미없어. 하지 마."

label action_1_3_3:
    show "B_default"
    "손을 뻗자 엘린이 뒤로 물러서서, 웃음기 없는 얼굴로 고개를 저었다."
    엘린 "싫어. 분명히 말할게. 거기는 절대 안 돼."

label action_1_4_0:
    show "A_surprised"
    "엘린의 다리 쪽으로 손을 뻗자, 엘린이 종종걸음으로 한 발 물러났다."
    엘린 "어, 다리는 안 돼. 지나가려면 비켜 줄게."

label action_1_4_1:
    show "B_pout"
    "무릎에 손이 닿기 전에, 엘린이 발끝을 돌려 몸을 비켰다."
    엘린 "다리 쪽으로 손 뻗지 마. 그건 안 돼."

label action_1_4_2:
    show "A_pout"
    "엘린이 손을 피해 재빨리 뒤로 물러섰다."
    엘린 "그만해. 간지럽다고 웃어넘길 일이 아니야. 다리는 싫어."

label action_1_4_3:
    show "B_default"
    "다리 쪽으로 손이 향하자, 엘린이 멀찍이 물러나 조용히 말했다."
    엘린 "안 돼. 다음에 또 그러면 같이 거실에 있는 거, 좀 생각해 볼 거야."

label action_1_6_0:
    show "A_smile"
    "문턱을 넘는 엘린에게 손을 내밀어 잡아 주었다."
    엘린 "고마워. 이 문턱, 매번 걸려 넘어질 뻔해."

label action_1_6_1:
    show "B_shy"
    "엘린의 손을 잠깐 잡았다."
    엘린 "어…… 손 잡는 건 좀 쑥스럽다. 그래도 따뜻하네."

label action_1_6_2:
    show "A_laugh"
    "엘린이 내민 주먹에 주먹을 톡 맞댔다."
    엘린 "오늘 장보기 미션 성공! 우리 은근 손발이 잘 맞네."

label action_1_6_3:
    show "B_smile"
    "엘린의 손에 묻은 밀가루를 털어 주었다."
    엘린 "아, 반죽하다 그대로 나왔어. 꼼꼼하다, 너."

label action_1_7_0:
    show "A_surprised"
    "옆구리를 간지럽히려는 손을 보고, 엘린이 재빨리 옆으로 비켜섰다."
    엘린 "앗, 허리 쪽은 안 돼! 간지럼은 사양이야."

label action_1_7_1:
    show "B_pout"
    "허리에 손이 닿기 전에, 엘린이 손을 툭 쳐서 밀어냈다."
    엘린 "거기는 안 돼. 놀라서 넘어질 뻔했잖아."

label action_1_7_2:
    show "A_pout"
    "뒤에서 다가가자, 엘린이 기척을 느끼고 돌아섰다."
    엘린 "하지 마. 뒤에서 허리 쪽으로 오는 거, 진짜 싫어."

label action_1_7_3:
    show "B_default"
    "엘린이 손을 피해 한 걸음 물러서더니, 두 손을 허리 뒤로 감추었다."
    엘린 "안 돼. 장난이라고 해도 내가 싫다면 그만해야 해. 알았지?"
