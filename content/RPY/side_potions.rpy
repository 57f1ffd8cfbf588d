# Written by content/story/make_story.py; edit the scenes there, then run it.
# The potion side stories: three drinks from a friend's café, with silly labels.

# The pink one: a warm milk-and-strawberry drink; she falls asleep anyway.
label dlc_med_pink_1:
    scene "BG_DiningRoom"
    show "prop_potion_pink"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 160, 380)
    show "A_smile"
    voice "pk1_01"
    엘린 "카페 하는 친구가 신메뉴라고 준 거야. 이름이 '잠이 솔솔 물약'이래."
    saveInt("dlc_med_pink_progress", 2)
    "분홍색 병 안에 따뜻한 딸기 우유가 찰랑인다. 병목에 리본까지 묶여 있다."
    엘린 "맛 평가해 달래. 메뉴판에 올릴지 말지 우리한테 달렸어."
    menu:
        "진짜 졸려지는 거야?":
            show "A_laugh"
            엘린 "설마! 그냥 따뜻한 우유일걸. 한번 마셔 볼게."
        "자기 전에 마셔.":
            show "A_smile"
            엘린 "그래야겠다. 그래도 맛만 살짝 볼래."
    hide "prop"
    엘린 "음, 달다. 딸기 맛이 진해. 위에 뿌린 건 계핏가루인가 봐."
    엘린 "별 다섯 개 중에 네 개. 하나는 병이 너무 귀여워서 뺐어."

label dlc_med_pink_2:
    scene "BG_Playroom"
    show "A_sleepy"
    voice "pk2_01"
    엘린 "하암…… 이상하다, 아직 저녁인데."
    saveInt("dlc_med_pink_progress", 3)
    "엘린의 눈꺼풀이 천천히 내려온다. 고개가 소파 쿠션 쪽으로 스르르 기운다."
    menu:
        "담요 덮어 줄게.":
            show "A_shy"
            엘린 "고마워…… 딱 오 분만."
        "물약 효과인가 봐.":
            show "A_pout"
            엘린 "아니야, 오늘 장을 많이 봐서 그래…… 아마도."
    show "A_sleepy"
    엘린 "오 분 뒤에 깨워 줘. 빨래 걷어야 하거든……"
    "엘린은 담요를 끌어안고 새근새근 잠들었다. 빨래는 대신 걷어 두기로 했다."

label dlc_med_pink_3:
    scene "BG_Playroom"
    show "B_surprised"
    voice "pk3_01"
    엘린 "헉, 벌써 밤 아홉 시야? 나 세 시간이나 잤어?"
    saveInt("dlc_med_pink_progress", 0)
    엘린 "빨래까지 다 개어 놨네. ……오 분이라고 했는데, 미안."
    show "B_laugh"
    엘린 "친구한테 물어봤더니, 그냥 딸기 우유래. 내가 피곤했던 거였어."
    엘린 "감상은 이렇게 보낼게. '마시고 세 시간 잤음. 효과 확실.'"
    voice "pk3_02"
    엘린 "그래도 푹 자서 개운하다. 옆에 있어 줘서 고마워."

# The yellow one: a fizzy lemonade that sets off a fit of giggles.
label dlc_med_yellow_1:
    scene "BG_DiningRoom"
    show "prop_potion_yellow"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 160, 380)
    show "A_default"
    voice "yl1_01"
    엘린 "이번엔 노란 병이야. 이름이 '웃음이 톡톡 물약'."
    saveInt("dlc_med_yellow_progress", 2)
    "뚜껑을 열자 톡 쏘는 레몬 향이 퍼진다. 레몬 탄산수다."
    menu:
        "같이 마시자.":
            show "A_smile"
            엘린 "좋아, 건배! 컵 두 개 가져올게."
        "웃음 참기 대결 할까?":
            show "A_laugh"
            엘린 "나 그거 자신 있어. 절대 안 웃을 거야."
    hide "prop"
    엘린 "크으, 탄산이 코까지 올라온다!"
    엘린 "아니, 안 웃었어. 이건 탄산 때문에 눈물 난 거야."

label dlc_med_yellow_2:
    scene "BG_Playroom"
    show "A_laugh"
    voice "yl2_01"
    엘린 "푸흡…… 아하하! 왜 웃기지? 아무것도 안 했는데!"
    saveInt("dlc_med_yellow_progress", 3)
    "엘린은 텔레비전 속 일기 예보관의 넥타이만 봐도 웃음을 터뜨린다."
    menu:
        "진지한 표정 지어 본다.":
            show "A_laugh"
            엘린 "그 표정이 제일 웃겨! 아하하, 배 아파!"
        "물 한 잔 건넨다.":
            show "A_smile"
            엘린 "고마워…… 후, 후. 좀 진정됐어. ……푸흡."
    엘린 "넥타이에 우산 무늬가 있잖아. 내일 비 온다는데 우산을 매고 나왔어."
    엘린 "웃음 참기 대결은 내가 진 걸로 하자."

label dlc_med_yellow_3:
    scene "BG_Garden"
    show "B_smile"
    voice "yl3_01"
    엘린 "후우, 이제 좀 괜찮아. 한 시간은 웃은 것 같아."
    saveInt("dlc_med_yellow_progress", 0)
    "저녁 바람을 쐬러 마당에 나왔다. 엘린의 볼이 아직 발그레하다."
    show "B_laugh"
    엘린 "친구 말로는 그냥 레몬 탄산수래. 웃음은 원래 내 거였나 봐."
    voice "yl3_02"
    엘린 "그래도 이렇게 많이 웃은 날은 오랜만이야. 같이 웃어 줘서 고마워."

# The clear one: "see-through" water and a magic trick.
label dlc_med_trans_1:
    scene "BG_Playroom"
    show "prop_potion_trans"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 160, 380)
    show "A_smile"
    voice "tr1_01"
    엘린 "마지막 병은 투명해. 이름이 '투명 인간 물약'이래!"
    saveInt("dlc_med_trans_progress", 2)
    "병에는 아무 색도 없다. 아무리 봐도 그냥 물이다."
    menu:
        "그거 그냥 물 아니야?":
            show "A_pout"
            엘린 "쉿! 마법을 의심하면 효과가 없어진대."
        "사라지면 어떡해?":
            show "A_laugh"
            엘린 "걱정 마. 저녁 먹을 때는 돌아올게."
    hide "prop"
    엘린 "그럼 마신다. 하나, 둘, 셋!"
    엘린 "음…… 차갑다. 아직은 손이 보이네. 조금 기다려 봐."

label dlc_med_trans_2:
    scene "BG_Playroom"
    show "A_laugh"
    voice "tr2_01"
    엘린 "물약 효과가 나타나기 시작했어. 눈 감고 열까지 세 봐!"
    saveInt("dlc_med_trans_progress", 3)
    hide "ellin"
    XXX "짜잔! 이제 내가 안 보이지?"
    "목소리는 커튼 뒤에서 들려온다. 커튼 아래로 분홍 양말 두 짝이 삐져나와 있다."
    menu:
        "양말 보이는데?":
            XXX "앗! 양말은 물약을 안 마셨나 봐!"
        "어디 갔지? 하나도 안 보이네.":
            XXX "후후, 대성공! 투명 인간 엘린이야."
    "커튼이 살짝 흔들리더니, 킥킥거리는 소리가 새어 나온다."
    show "A_laugh"
    엘린 "짠, 다시 나타났다! 어때, 감쪽같았지?"

label dlc_med_trans_3:
    scene "BG_Playroom"
    show "B_laugh"
    voice "tr3_01"
    엘린 "사실 처음부터 마술 놀이였어. 친구가 같이 장난치자고 했거든."
    saveInt("dlc_med_trans_progress", 0)
    엘린 "병 세 개 다 그 친구 아이디어야. 다음 주에 카페에서 마술 공연을 한대."
    show "B_smile"
    엘린 "속아 준 거지? 네가 연기를 더 잘했어."
    엘린 "양말은 다음부터 검은색으로 신을게. 커튼 색이랑 맞춰서."
    show "B_shy"
    voice "tr3_02"
    엘린 "다음엔 진짜 마술 배워 올게. 첫 관객은 너야."
