# Written by content/story/make_story.py; edit the scenes there, then run it.
# Touches and idle lines, affection group 4: close friends who tell each other things.

label action_4_0_0:
    show "A_smile"
    엘린 "말없이 있어도 편하다, 우리."
    엘린 "처음엔 조용하면 무슨 말이라도 해야 할 것 같았는데."

label action_4_0_1:
    show "B_sleepy"
    "엘린이 담요를 어깨까지 끌어 올리고 하품을 했다."
    엘린 "하암…… 너무 조용해서 졸려. 이 담요가 문제야."

label action_4_1_0:
    show "A_shy"
    "엘린의 머리를 천천히 쓰다듬었다."
    엘린 "이거 좋아. 복잡하던 머릿속이 조용해져."

label action_4_1_1:
    show "B_laugh"
    "엘린의 머리카락을 한 가닥 집어 땋는 시늉을 했다."
    엘린 "땋아 주게? 좋아, 대신 삐뚤빼뚤하면 사진 찍어 둘 거야."

label action_4_1_2:
    show "A_smile"
    "부엌에서 돌아온 엘린의 머리에 묻은 밀가루를 털어 주었다."
    엘린 "머리에까지 묻었어? 반죽이랑 씨름하다 보면 이래."

label action_4_1_3:
    show "B_shy"
    "고개를 숙인 엘린의 머리를 가만히 토닥였다."
    엘린 "……응. 괜찮아졌어. 아무것도 안 물어봐 줘서 고마워."

label action_4_2_0:
    show "A_surprised"
    "엘린의 입가로 손을 뻗자, 엘린이 웃으며 고개를 뒤로 젖혔다."
    엘린 "어허, 입은 안 돼. 장난은 다른 걸로 하자."

label action_4_2_1:
    show "B_pout"
    "얼굴로 다가가는 손을, 엘린이 닿기 전에 살짝 밀어냈다."
    엘린 "안 돼. 아무리 친해도 얼굴 쪽 장난은 싫어."

label action_4_2_2:
    show "A_pout"
    "엘린이 손을 피해 머그잔 뒤로 얼굴을 숨겼다."
    엘린 "하지 마. 입은 싫어. 몇 번을 해도 대답은 같아."

label action_4_2_3:
    show "B_default"
    "손이 다가오자, 엘린은 뒷걸음질로 거리를 벌렸다."
    엘린 "그만. 입은 안 돼. 네가 좋은 친구라서 믿고 말하는 거야."

label action_4_3_0:
    show "A_surprised"
    "목걸이를 봐 주려고 손을 뻗자, 엘린이 먼저 목걸이를 들어 보였다."
    엘린 "이거 보려고? 손은 안 돼. 보여 줄게, 여기."

label action_4_3_1:
    show "B_pout"
    "손이 너무 가까워지기 전에, 엘린이 한 걸음 비켜섰다."
    엘린 "거기는 안 돼. 친해진 거랑 이건 별개야."

label action_4_3_2:
    show "A_pout"
    "엘린이 다가오는 손을 보고 팔로 앞을 막으며 뒤로 물러났다."
    엘린 "싫어. 하지 마. 그런 장난은 정말 마음이 상해."

label action_4_3_3:
    show "B_default"
    "엘린이 손을 피하고, 한동안 입을 꾹 다문 채 바라보았다."
    엘린 "안 돼. 화난 게 아니라, 분명하게 해 두고 싶어서 그래. 거기는 안 돼."

label action_4_4_0:
    show "A_surprised"
    "치맛자락에 붙은 풀잎을 떼어 주려다, 손이 닿기 전에 엘린이 직접 털어 냈다."
    엘린 "어, 다리 쪽은 안 돼. 풀잎은 내가 털게."

label action_4_4_1:
    show "B_pout"
    "다리 쪽으로 손을 뻗자, 엘린이 한 발 옆으로 비켜 디뎠다."
    엘린 "다리 만지지 마. 그건 안 되는 거야."

label action_4_4_2:
    show "A_pout"
    "손이 닿기 전에, 엘린이 돌아서서 저만치 걸어갔다."
    엘린 "그만해. 간지럼이든 뭐든 다리는 싫어."

label action_4_4_3:
    show "B_default"
    "엘린이 손을 피하며 한숨을 쉬고, 천천히 말했다."
    엘린 "하지 마. 우리 사이가 좋은 건, 서로 싫은 걸 안 하기 때문이야."

label action_4_6_0:
    show "A_smile"
    "엘린의 손을 꼭 잡았다."
    엘린 "손 꼭 잡아 줘서 고마워. 오늘 좀 긴장됐었거든."

label action_4_6_1:
    show "B_laugh"
    "엘린과 손바닥을 마주 대고 크기를 비교했다."
    엘린 "와, 네 손이 한 마디나 더 크네. 그래서 병뚜껑을 잘 여는구나."

label action_4_6_2:
    show "A_shy"
    "손끝을 엮어 잡자, 엘린이 잠시 멈칫했다."
    엘린 "손깍지는 아직 어색하다…… 그래도 놓진 않을게."

label action_4_6_3:
    show "B_smile"
    "엘린이 건네는 찻잔을 받으며 손이 살짝 겹쳤다."
    엘린 "뜨거우니까 조심해. 이번엔 꿀 한 숟갈 넣었어."

label action_4_7_0:
    show "A_surprised"
    "허리 쪽으로 손을 뻗자, 엘린이 몸을 홱 돌려 손을 피했다."
    엘린 "앗, 허리는 안 돼! 놀래키는 건 다른 걸로 해 줘."

label action_4_7_1:
    show "B_pout"
    "손이 닿기 전에, 엘린이 허리에 손을 얹고 돌아섰다."
    엘린 "거기는 만지면 안 돼. 알면서 그러는 거지?"

label action_4_7_2:
    show "A_pout"
    "엘린이 다가오는 손을 보고, 한 걸음 물러서서 손을 내저었다."
    엘린 "하지 마. 허리는 싫어. 장난이어도 안 돼."

label action_4_7_3:
    show "B_default"
    "엘린이 손을 피하더니, 똑바로 서서 조용히 말했다."
    엘린 "안 돼. 내가 싫다고 하면, 그걸로 충분한 이유야."
