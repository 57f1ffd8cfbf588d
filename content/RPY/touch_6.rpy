# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Touches and idle lines, affection group 6: two people who have become very close.

label action_6_0_0:
    show "A_laugh"
    엘린 "내 얼굴에 뭐 묻었어? 아까부터 계속 보길래."
    엘린 "……아무것도 안 묻었다고? 그럼 그냥 본 거야? 괜히 쑥스럽네."

label action_6_0_1:
    show "B_smile"
    "엘린이 휴대폰 타이머를 들여다보고 있다."
    엘린 "빵 반죽, 이십 분 더 부풀려야 해. 반죽은 재촉하면 삐지거든."

label action_6_1_0:
    show "A_shy"
    "엘린의 머리를 다정하게 쓰다듬었다."
    엘린 "네 손은 신기해. 쓰다듬어 주면 걱정이 반으로 줄어."

label action_6_1_1:
    show "B_laugh"
    "엘린의 머리 위에 작은 종이 왕관을 올려 주었다."
    엘린 "케이크 상자에 들어 있던 거? 좋아, 오늘은 내가 이 집 여왕이다."

label action_6_1_2:
    show "A_smile"
    "바람에 날린 엘린의 머리카락을 귀 뒤로 넘겨 주었다."
    엘린 "고마워. 앞이 안 보여서 계단에서 구를 뻔했어."

label action_6_1_3:
    show "B_shy"
    "눈을 감고 있던 엘린의 머리를 가만히 쓰다듬었다."
    엘린 "으음…… 깼어. 근데 기분 좋은 꿈 꾸다 깬 것 같아."

label action_6_2_0:
    show "A_surprised"
    "입가에 묻은 초콜릿을 떼어 주려고 손을 뻗자, 엘린이 먼저 손가락으로 쓱 닦았다."
    엘린 "앗, 입은 안 돼. 초콜릿은 내가 처리했어."

label action_6_2_1:
    show "B_pout"
    "얼굴 쪽으로 손이 다가가자, 엘린이 살짝 고개를 돌려 피했다."
    엘린 "입은 안 돼. 아무리 가까워져도 그건 안 바뀌어."

label action_6_2_2:
    show "A_pout"
    "손이 닿기 전에, 엘린이 손을 잡아 아래로 내려놓았다."
    엘린 "하지 마. 이건 분위기로 넘어갈 일이 아니야."

label action_6_2_3:
    show "B_default"
    "엘린이 한 걸음 물러서고, 눈을 맞춘 채 말했다."
    엘린 "안 돼. 너를 아끼는 만큼, 싫은 건 싫다고 말할 거야."

label action_6_3_0:
    show "A_surprised"
    "앞치마 끈을 고쳐 주려던 손이 닿기 전에, 엘린이 몸을 돌려 직접 끈을 묶었다."
    엘린 "거기는 안 돼. 끈은 내가 묶을 수 있어."

label action_6_3_1:
    show "B_pout"
    "엘린이 다가오는 손을 보고 앞치마 자락을 잡은 채 물러섰다."
    엘린 "거기는 안 돼. 가까운 사이니까 더 지켜 줬으면 해."

label action_6_3_2:
    show "A_pout"
    "손이 다가가기 전에, 엘린이 팔을 엇갈려 앞을 막았다."
    엘린 "싫어. 하지 마. 그런 행동은 너답지 않아."

label action_6_3_3:
    show "B_default"
    "엘린이 한 걸음 물러서서, 조용하지만 단단한 목소리로 말했다."
    엘린 "안 돼. 이건 부탁이 아니라 약속이야. 거기는 절대 만지지 마."

label action_6_4_0:
    show "A_surprised"
    "떨어진 쿠키 틀을 주우려다 엘린의 다리 쪽으로 손이 가자, 엘린이 한 발 비켜섰다."
    엘린 "어, 다리는 안 돼. 틀은 내가 주울게."

label action_6_4_1:
    show "B_pout"
    "다리 쪽으로 뻗은 손을 보고, 엘린이 몸을 반쯤 돌려 피했다."
    엘린 "다리는 안 돼. 우리 사이에도 그건 안 되는 거야."

label action_6_4_2:
    show "A_pout"
    "손이 닿기 전에, 엘린이 홱 돌아서서 저쪽으로 가 버렸다."
    엘린 "하지 마. 장난인 거 아는데, 그래도 싫어."

label action_6_4_3:
    show "B_default"
    "엘린이 손을 피해 물러서고, 두 손을 허리에 얹었다."
    엘린 "그만. 다리는 안 돼. 서로 편한 집이려면 이것부터 지켜야 해."

label action_6_6_0:
    show "A_smile"
    "엘린의 손을 살며시 잡았다."
    엘린 "네 손 잡으면 마음이 놓여. 오늘 같은 날은 특히."

label action_6_6_1:
    show "B_laugh"
    "엘린의 손바닥에 사탕 하나를 올려 주었다."
    엘린 "딸기 맛이다! 내가 이거 좋아하는 거 어떻게 알았어? ……아, 내가 말했구나."

label action_6_6_2:
    show "A_shy"
    "오븐 장갑을 벗은 엘린이 내민 손을 잡았다."
    엘린 "처음 케이크 구웠던 날도 네가 이렇게 옆에 있었지. 그날 생각난다."

label action_6_6_3:
    show "B_smile"
    "엘린과 손가락을 걸고 도장까지 찍었다."
    엘린 "약속했다. 다음 주말은 빵 굽는 날. 도망가면 안 돼."

label action_6_7_0:
    show "A_surprised"
    "허리께로 손을 뻗자, 엘린이 몸을 틀어 손을 피했다."
    엘린 "앗, 허리는 안 돼. 반죽 치대는 중이라 손도 못 써."

label action_6_7_1:
    show "B_pout"
    "손이 닿기 전에, 엘린이 뒤돌아서며 한 걸음 물러섰다."
    엘린 "허리 쪽은 안 돼. 가까워졌다고 다 되는 건 아니야."

label action_6_7_2:
    show "A_pout"
    "다가오는 손을 보고, 엘린이 밀대를 든 채 고개를 저었다."
    엘린 "하지 마. 싫다는 말, 가볍게 듣지 말아 줘."

label action_6_7_3:
    show "B_default"
    "엘린이 손을 피하고 나서, 차분히 숨을 고르며 마주 섰다."
    엘린 "안 돼. 네가 소중하니까 분명하게 말할게. 허리는 안 돼."
