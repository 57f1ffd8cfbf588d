# Written by content/story/make_story.py; edit the scenes there, then run it.
# Extra dialogues 0-19: small happenings around the house, met at any affection.

label extra_dialogue_0:
    scene "BG_Corridor"
    play "sfx_knock"
    show "A_surprised"
    "현관에서 똑똑 소리가 난다. 문을 열자 옆집 할머니가 귤 봉지를 내밀고 서 있었다."
    show "A_smile"
    엘린 "시골에서 귤이 한 상자 왔대. 혼자서는 다 못 드신다고 나눠 주셨어."
    엘린 "내일 쿠키 구워서 답례하러 가자. 할머니가 단 걸 좋아하시거든."

label extra_dialogue_1:
    scene "BG_DiningRoom"
    play "sfx_pop"
    show "B_surprised"
    엘린 "앗, 깜짝이야! 토스터가 또 빵을 던졌어."
    "튀어 오른 식빵 한 장이 접시 옆에 떨어졌다."
    show "B_laugh"
    엘린 "매번 알면서도 놀라. 이 토스터는 힘 조절을 못 해."
    엘린 "떨어진 건 내 거, 잘 구워진 건 네 거."

label extra_dialogue_2:
    scene "BG_Playroom"
    play "sfx_chime"
    show "A_smile"
    "창가에 새로 걸린 유리 풍경이 딸랑, 하고 울렸다."
    엘린 "오늘 장에서 사 왔어. 바람 방향에 따라 소리가 조금씩 달라."
    show "A_default"
    엘린 "잠깐만 조용히 들어 보자. ……방금 건 높은 소리."

label extra_dialogue_3:
    scene "BG_Garden"
    show "B_surprised"
    엘린 "쉿, 움직이지 마. 빨래에 나비가 앉았어."
    "하얀 나비가 널어 둔 수건 위에서 날개를 천천히 접었다 폈다 한다."
    show "B_smile"
    엘린 "빨래 걷는 건 나비가 날아간 다음에 하자. 급한 것도 아니니까."

label extra_dialogue_4:
    scene "BG_Corridor"
    play "sfx_door"
    show "A_surprised"
    "바람에 현관문이 쾅 닫혔다."
    엘린 "깜짝이야! 창문을 열어 두면 꼭 이래."
    show "A_default"
    엘린 "도어 스토퍼 하나 사 와야겠다. 그때까진 이 벽돌로 버티자."

label extra_dialogue_5:
    scene "BG_DiningRoom"
    show "B_pout"
    엘린 "으으, 양파한테 졌어. 눈이 따가워."
    show "B_laugh"
    엘린 "우는 거 아니야! 오해하지 마."
    "엘린이 눈을 꼭 감은 채 칼자루를 이쪽으로 내밀었다."
    엘린 "나머지 반 개만 부탁해. 난 고기 볶을게."

label extra_dialogue_6:
    scene "BG_Playroom"
    show "A_default"
    "텔레비전에서 내일 날씨가 나온다. 화면 가득 해님 그림이다."
    show "A_smile"
    엘린 "내일 맑대! 이불 빨래하기 딱 좋겠다."
    엘린 "아침 일찍 일어나면 네 이불도 같이 널어 줄게."

label extra_dialogue_7:
    scene "BG_Stair"
    show "B_sad"
    엘린 "계단에서 양말 한 짝을 주웠는데, 나머지 한 짝이 없어."
    show "B_laugh"
    엘린 "이번 달에만 세 번째 실종이야. 세탁기가 먹는 게 분명해."
    menu:
        "세탁기 뒤를 찾아보자.":
            show "B_surprised"
            엘린 "있다! 먼지투성이지만 찾았어. 명탐정이네."
        "짝짝이로 신으면 되지.":
            show "B_smile"
            엘린 "오, 그거 좋다. 오늘은 짝짝이 양말의 날로 하자."

label extra_dialogue_8:
    scene "BG_Garden"
    show "A_smile"
    엘린 "방울토마토 첫 열매가 빨갛게 익었어!"
    "엘린이 손바닥 위에 작은 토마토 하나를 올려 보여 준다."
    엘린 "딱 하나니까 반으로 나누자. 이게 올해 첫 수확이야."

label extra_dialogue_9:
    scene "BG_Playroom"
    show "B_sleepy"
    엘린 "소파가 나를 안 놓아줘…… 못 일어나겠어."
    show "B_laugh"
    엘린 "손 좀 잡아당겨 줘. 하나, 둘, 영차!"
    "손을 잡아 끌어 올리자, 엘린이 휘청이며 일어섰다."
    show "B_smile"
    엘린 "살았다. 소파의 유혹은 무서워."

label extra_dialogue_10:
    scene "BG_DiningRoom"
    play "sfx_chime"
    show "A_default"
    "전자레인지가 띵 울렸다."
    show "A_smile"
    엘린 "어제 남은 인절미 데웠어. 말랑말랑해졌다."
    엘린 "꿀 찍어 먹을래, 그냥 먹을래?"

label extra_dialogue_11:
    scene "BG_Corridor"
    show "B_surprised"
    엘린 "현관에 거미다! ……손톱만 한 거."
    show "B_smile"
    엘린 "잡지 말고 밖으로 보내 주자. 컵이랑 종이 가져올게."
    "종이 위에 올라탄 거미가 마당 풀숲으로 사라졌다."
    엘린 "잘 가. 다음엔 현관 말고 마당에서 보자."

label extra_dialogue_12:
    scene "BG_Playroom"
    show "A_default"
    "라디오에서 오래된 노래가 흘러나온다."
    엘린 "어, 이 노래. 엄마가 설거지하면서 자주 부르던 거야."
    show "A_smile"
    엘린 "제목은 몰라도 후렴은 다 기억나. 신기하지?"

label extra_dialogue_13:
    scene "BG_DiningRoom"
    show "B_pout"
    엘린 "잼 뚜껑이 꿈쩍도 안 해……"
    "병을 받아 힘껏 돌리자, 퐁 소리와 함께 뚜껑이 열렸다."
    show "B_laugh"
    엘린 "와, 열렸다! ……내가 미리 반쯤 풀어 놨으니까 반은 내 공이야."

label extra_dialogue_14:
    scene "BG_Garden"
    show "A_smile"
    엘린 "바람이 좋아서 빨래가 벌써 보송보송해."
    엘린 "햇볕 냄새 맡아 봐. 이 냄새 맡으면 기분이 좋아져."
    "엘린이 마른 수건을 한 아름 안고 집 안으로 들어간다."

label extra_dialogue_15:
    scene "BG_Stair"
    show "B_surprised"
    엘린 "2층 창문으로 무지개 보여! 빨리 와!"
    "계단을 뛰어 올라가자, 하늘 끝에 옅은 무지개가 걸려 있었다."
    show "B_smile"
    엘린 "벌써 흐려지기 시작했다. 그래도 봤네, 우리."

label extra_dialogue_16:
    scene "BG_Playroom"
    show "A_default"
    엘린 "천 조각 퍼즐, 마지막 한 조각이 안 보여."
    "소파 쿠션을 들추자 하늘색 조각 하나가 나왔다."
    show "A_laugh"
    엘린 "찾았다! 끼우는 건 네가 해. 찾은 사람의 특권이야."

label extra_dialogue_17:
    scene "BG_DiningRoom"
    show "B_smile"
    엘린 "오늘 저녁 메뉴, 제비뽑기로 정하자. 쪽지 하나 뽑아."
    "접힌 쪽지를 펴 보니 ‘냉장고 털기’라고 적혀 있었다."
    show "B_laugh"
    엘린 "그걸 뽑다니. 사실 절반이 그거였어."
    엘린 "남은 채소로 볶음밥 하자. 달걀은 네가 풀어 줘."

label extra_dialogue_18:
    scene "BG_Corridor"
    play "sfx_knock"
    "누군가 현관문을 조심스럽게 두드린다."
    show "A_laugh"
    엘린 "나야, 나. 열쇠를 안에 두고 쓰레기 버리러 나갔지 뭐야."
    show "A_smile"
    엘린 "문 열어 줘서 고마워. 안 그랬으면 마당에서 노숙할 뻔했어."

label extra_dialogue_19:
    scene "BG_Garden"
    show "B_sleepy"
    엘린 "벤치에서 햇볕 쬐고 있으니까 고양이가 된 것 같아."
    엘린 "옆자리 비어 있어. 오 분만 같이 앉았다 가."
    "나란히 앉자, 담장 위로 진짜 고양이 한 마리가 지나갔다."
    show "B_laugh"
    엘린 "봐, 선배님 오셨다."
