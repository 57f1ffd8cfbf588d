# Written by content/story/make_story.py; edit the scenes there, then run it.
# Extra dialogues 20-41: calm talks, 20-26 while the two are getting used to each other,
# 27-36 as friends, 37-41 as two people who are very close.

label extra_dialogue_20:
    scene "BG_Corridor"
    show "B_default"
    엘린 "신발장 맨 윗칸 비워 뒀어. 네 신발은 거기 둬."
    show "B_smile"
    엘린 "우산꽂이는 같이 쓰자. 내 건 노란 거야."

label extra_dialogue_21:
    scene "BG_DiningRoom"
    show "A_default"
    엘린 "냉장고 얘기 좀 하자. 왼쪽 칸은 내 거, 오른쪽 칸은 네 거, 어때?"
    menu:
        "좋아, 그렇게 하자.":
            show "A_laugh"
            엘린 "그럼 가운데 칸은 같이 먹는 칸. 맛있는 건 거기에 두기."
        "이름 스티커도 붙이자.":
            show "A_smile"
            엘린 "오, 꼼꼼하다. 스티커라면 내 서랍에 잔뜩 있어."

label extra_dialogue_22:
    scene "BG_Playroom"
    show "B_shy"
    엘린 "리모컨 말인데, 밤 아홉 시 드라마만 나한테 양보해 줄래?"
    show "B_laugh"
    엘린 "대신 주말 아침은 네 차례. 공평하지?"

label extra_dialogue_23:
    scene "BG_Corridor"
    show "A_default"
    엘린 "밤늦게 들어오는 날엔 복도 불 켜 둘게."
    show "A_smile"
    엘린 "깜깜한 집에 들어오는 거, 생각보다 쓸쓸하거든. 나도 겪어 봐서 알아."

label extra_dialogue_24:
    scene "BG_DiningRoom"
    show "B_surprised"
    엘린 "어, 설거지해 놨어? 내 차례였는데."
    show "B_smile"
    엘린 "고마워. 그럼 내일이랑 모레는 내가 할게. 빚은 꼭 갚는 주의야."

label extra_dialogue_25:
    scene "BG_Stair"
    show "A_default"
    엘린 "계단 난간, 셋째 칸 근처가 흔들려. 잡을 때 조심해."
    엘린 "집주인 아저씨한테 말해 뒀는데, 오신다고 한 지 벌써 두 주째야."
    show "A_laugh"
    엘린 "우리가 고치는 게 빠르겠다. 공구함 어디 뒀더라."

label extra_dialogue_26:
    scene "BG_Playroom"
    show "B_shy"
    엘린 "솔직히 말하면, 같이 사는 거 처음엔 좀 긴장했어."
    show "B_smile"
    엘린 "근데 생각보다 편하다. 네가 문을 살살 닫는 사람이라 다행이야."

label extra_dialogue_27:
    scene "BG_Playroom"
    show "A_smile"
    엘린 "다음 달에 집들이 할까? 친구 몇 명만 불러서."
    menu:
        "좋아, 음식은 같이 만들자.":
            show "A_laugh"
            엘린 "그럼 메뉴 회의부터. 계란말이는 이번엔 안 태울 거야."
        "조촐하게 둘이서 하자.":
            show "A_shy"
            엘린 "둘이서 집들이? 그것도 좋다. 작은 케이크 하나 사 오자."

label extra_dialogue_28:
    scene "BG_DiningRoom"
    show "B_smile"
    엘린 "네가 좋아하는 반찬, 이제 다 외웠어. 계란말이, 멸치볶음, 두부조림."
    show "B_laugh"
    엘린 "싫어하는 건 오이. 맞지? 얼굴에 다 쓰여 있었어."

label extra_dialogue_29:
    scene "BG_Garden"
    show "A_default"
    엘린 "우리 화단, 잡초가 벌써 이만큼 자랐어."
    show "A_laugh"
    엘린 "주말에 한 시간만 같이 뽑자. 끝나면 시원한 보리차."

label extra_dialogue_30:
    scene "BG_Corridor"
    show "B_laugh"
    엘린 "현관에 네 우산이랑 내 우산이 나란히 꽂혀 있는 거 보니까 괜히 웃음이 나."
    if trace_ev2_1:
        엘린 "소나기 오던 날, 우산 하나를 둘이 나눠 쓰고 왔잖아. 어깨가 한쪽씩 다 젖었었지."
    elif trace_ev2_2:
        엘린 "소나기 오던 날, 너 우산 빌려주고 뛰어가겠다고 했잖아. 솔직히 좀 감동했어."
    show "B_shy"
    엘린 "그 소나기 날 이후로, 나갈 때 우산 있는지 꼭 확인해."

label extra_dialogue_31:
    scene "BG_Playroom"
    show "A_sleepy"
    엘린 "영화 보다 잠들면 담요만 덮어 줘. 깨우지는 말고."
    show "A_smile"
    엘린 "결말은 내일 아침에 네가 얘기해 줘. 스포일러 허락할게."

label extra_dialogue_32:
    scene "BG_DiningRoom"
    show "B_smile"
    엘린 "이번 주말에 같이 깍두기 담가 볼래? 할머니한테 배운 방법이 있어."
    show "B_laugh"
    엘린 "간 보는 건 네 담당. 나는 고춧가루를 자꾸 더 넣게 되거든."

label extra_dialogue_33:
    scene "BG_Stair"
    show "A_default"
    엘린 "계단참 여기, 오후 햇볕이 제일 잘 드는 자리야."
    show "A_smile"
    엘린 "작은 의자 두 개 놓고 책 읽는 자리로 만들까?"

label extra_dialogue_34:
    scene "BG_Garden"
    show "B_laugh"
    엘린 "마당 고양이가 드디어 내 손에서 간식을 먹었어!"
    show "B_smile"
    엘린 "석 달 걸렸어. 다음엔 네 차례야. 천천히 다가가는 게 요령이야."

label extra_dialogue_35:
    scene "BG_Playroom"
    show "A_shy"
    엘린 "왔어? 너 없으니까 집이 너무 조용해서 라디오 켜 놨었어."
    show "A_smile"
    엘린 "이제 끌게. 오늘 어땠어?"

label extra_dialogue_36:
    scene "BG_Corridor"
    show "B_smile"
    엘린 "현관에 작은 칠판 걸었어. 서로 메모 남기자."
    show "B_laugh"
    엘린 "첫 메모는 내가 썼어. ‘우유 사 오기. 저지방 말고.’"

label extra_dialogue_37:
    scene "BG_Garden"
    show "A_smile"
    "화단 앞에 엘린이 쪼그려 앉아 있다. 둘이 같이 만든 그 화단이다."
    if trace_ev3_1:
        엘린 "해바라기 좀 봐. 벌써 내 어깨까지 왔어. 진짜로 우리보다 커지겠다."
    elif trace_ev3_2:
        엘린 "딸기꽃 진 자리에 초록 열매가 달렸어. 약속대로 첫 딸기는 반씩이야."
    else:
        엘린 "우리가 심은 것들, 하나도 안 죽고 다 자랐어. 대단하지?"
    show "A_shy"
    엘린 "할머니 마당만큼은 아니어도, 여기가 점점 그 마당을 닮아 가."

label extra_dialogue_38:
    scene "BG_Bed"
    show "B_sleepy"
    엘린 "오늘 하루 좋았어. 특별한 일은 없었는데, 그래서 좋았어."
    show "B_smile"
    엘린 "잘 자. 내일 아침엔 내가 먼저 일어나서 빵 구울게."

label extra_dialogue_39:
    scene "BG_DiningRoom"
    show "A_smile"
    엘린 "찻잔 두 개 꺼내는 게 이제 손에 익었어. 하나만 꺼내면 허전해."
    show "A_laugh"
    엘린 "네 건 파란 거, 내 건 이 빠진 거. 이 빠진 게 더 정이 가더라."

label extra_dialogue_40:
    scene "BG_Stair"
    show "B_shy"
    엘린 "계단 올라오는 발소리만 들어도 너인 줄 알아."
    show "B_laugh"
    엘린 "셋째 칸은 삐걱, 다섯째 칸은 쿵. 매번 똑같거든."

label extra_dialogue_41:
    scene "BG_Playroom"
    show "A_default"
    엘린 "우리 사진, 액자에 넣어서 거실에 걸었어. 케이크 처음 구운 날 찍은 거."
    show "A_shy"
    엘린 "코에 크림 묻은 건 못 본 척해 줘."
    if trace_ev6_1:
        엘린 "그날 네가 가게에서 파는 것 같다고 했잖아. 그 말, 지금도 수첩에 적혀 있어."
    elif trace_ev6_2:
        엘린 "사진으로 봐도 케이크가 기울었네. 네 말대로, 그것도 매력이야."
    show "A_smile"
    엘린 "빵집을 열면 계산대 옆에 이 사진 둘 거야. 거기서 시작됐으니까."
