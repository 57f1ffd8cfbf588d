# Written by content/story/make_story.py; edit the scenes there, then run it.
# Side stories of the costumes. Each chapter moves its key on after its first line; the last
# chapter sets it back to 0.

# A day at the beach: a one-piece swimsuit under a long shirt.
label dlc_bikini_1:
    scene "BG_Corridor"
    show "A_smile"
    voice "bk1_01"
    엘린 "내일 바다 가자! 날씨 예보가 완전 맑음이래."
    saveInt("dlc_bikini_progress", 2)
    "엘린이 현관에 커다란 비치백을 내려놓는다. 돗자리, 선크림, 수박까지 들어 있다."
    엘린 "첫차 타면 아홉 시 전에 도착해. 사람 많아지기 전에 자리 잡자."
    menu:
        "수박은 너무 무겁지 않아?":
            show "A_pout"
            엘린 "바다에서 먹는 수박이 제일 맛있단 말이야. 내가 들게!"
        "튜브도 챙기자.":
            show "A_laugh"
            엘린 "좋아! 창고에 오리 모양 튜브 있어. 바람은 네가 넣어 줘."
    show "A_default"
    엘린 "수영복 위엔 긴 셔츠 걸칠 거야. 햇볕이 세서 어깨가 금방 타거든."
    엘린 "모자도 챙기고, 물도 두 병씩. 준비물 목록은 냉장고에 붙여 놨어."
    show "A_smile"
    엘린 "오늘은 일찍 자야지. 설레서 잠이 올지 모르겠지만."

label dlc_bikini_2:
    scene "BG_Beach"
    music "shop_04"
    show "A_laugh_bikini"
    voice "bk2_01"
    엘린 "바다다! 파도 소리 들려?"
    saveInt("dlc_bikini_progress", 3)
    "엘린은 수영복 위에 헐렁한 하얀 셔츠를 걸치고, 챙 넓은 모자를 썼다."
    show "A_smile_bikini"
    엘린 "선크림은 꼼꼼히! 너도 목 뒤에 잊지 말고 발라."
    엘린 "파라솔은 저 바위 옆에 치자. 바람이 덜 불어."
    menu:
        "모래성 쌓자.":
            show "A_surprised_bikini"
            엘린 "으앗, 파도가 성문을 무너뜨렸어! 다시 짓자!"
            엘린 "이번엔 물길을 파서 파도를 옆으로 보내자. 작전이야."
        "발만 담가 보자.":
            show "A_laugh_bikini"
            엘린 "차가워! 그래도 시원하다. 발가락 사이로 모래가 빠져나가."
    show "A_smile_bikini"
    "점심때가 되자 돗자리 위에서 수박을 쪼갰다. 빨간 속이 햇빛에 반짝인다."
    엘린 "수박 가져온 보람이 있다. 바닷바람 맞으면서 먹으니까 최고야."
    엘린 "씨 멀리 뱉기 시합은 안 돼. 옆 파라솔에 아이들 있으니까."

label dlc_bikini_3:
    scene "BG_Beach"
    music "event_happy"
    show "B_sleepy_bikini"
    voice "bk3_01"
    엘린 "해가 진다…… 하루가 금방 갔어."
    saveInt("dlc_bikini_progress", 0)
    "노을이 바다를 주황빛으로 물들인다. 바람이 차졌는지, 엘린이 셔츠 앞섶을 여민다."
    show "B_smile_bikini"
    엘린 "어깨 안 탔지? 셔츠 입길 잘했다. 넌 코끝이 빨개."
    엘린 "돌아가는 버스에서는 분명 둘 다 졸 거야. 내릴 정류장은 내가 기억할게."
    엘린 "오늘 찍은 사진, 거실에 붙여 놓자. 모래성 무너지기 직전 사진으로."
    voice "bk3_02"
    엘린 "내년 여름에도 같이 오자. 약속!"

# A cosy dog-ears hoodie.
label dlc_doggy_1:
    scene "BG_Playroom"
    show "A_surprised"
    voice "dg1_01"
    엘린 "친구가 선물을 보냈는데…… 이거 봐, 강아지 귀 달린 후드 잠옷이야!"
    saveInt("dlc_doggy_progress", 2)
    show "A_laugh"
    엘린 "털이 보송보송해. 카드에는 '겨울에 따뜻하게 지내'라고 써 있어."
    엘린 "입어 볼까? 아니, 좀 부끄러운데."
    menu:
        "입어 봐!":
            show "A_shy"
            엘린 "웃으면 안 돼. 약속해. 저녁 먹고 갈아입고 올게."
        "나중에 추운 날 입어.":
            show "A_smile"
            엘린 "추운 날이 바로 오늘 밤이래. 이따 자기 전에 입어 볼게."
    엘린 "사진 찍어서 보내 달래. 고맙다는 말도 같이 해야지."

label dlc_doggy_2:
    scene "BG_Playroom"
    music "shop_01(main)"
    show "A_shy_doggy"
    voice "dg2_01"
    엘린 "……짠. 어때? 이상하지 않아?"
    saveInt("dlc_doggy_progress", 3)
    "후드에 달린 말랑한 귀가 엘린이 고개를 기울일 때마다 살랑 흔들린다."
    menu:
        "잘 어울려.":
            show "A_laugh_doggy"
            엘린 "헤헤, 그럼 오늘은 멍멍이 엘린이야. 멍!"
        "귀가 움직이는 것 같아.":
            show "A_surprised_doggy"
            엘린 "안 움직여! ……아마도."
    show "A_smile_doggy"
    엘린 "이거 입으니까 소파에서 뒹굴고 싶어진다."
    "엘린이 소파 끝에 앉아 담요를 무릎에 덮고, 리모컨을 내밀었다."
    엘린 "영화 한 편 보자. 고르는 건 너. 무서운 거 말고."
    엘린 "친구한테 보낼 사진은 영화 끝나고 찍자. 지금은 너무 편해서 못 일어나."

label dlc_doggy_3:
    scene "BG_Bed"
    music "event_happy"
    show "B_sleepy_doggy"
    voice "dg3_01"
    엘린 "하암…… 후드가 너무 따뜻해서 졸려."
    saveInt("dlc_doggy_progress", 0)
    show "B_smile_doggy"
    엘린 "친구한테 사진 보냈더니, 답장이 하트 열 개 왔어."
    엘린 "영화는 중간부터 기억이 없어. 주인공이 어떻게 됐는지 내일 알려 줘."
    엘린 "이 잠옷, 겨울 내내 입을 거야. 빨래하는 날은 좀 슬프겠다."
    voice "dg3_02"
    엘린 "오늘 같이 놀아 줘서 고마워. 멍멍이는 이제 잘게."

# A university friend's wedding: a dress for the day and a song to sing.
label dlc_dress_1:
    scene "BG_Bed"
    show "A_default"
    voice "dr1_01"
    엘린 "대학 친구가 다음 주에 결혼해! 축가를 부탁받았어."
    saveInt("dlc_dress_progress", 2)
    show "A_surprised"
    엘린 "근데 입고 갈 옷이 없어. 원피스 고르는 거 도와줄래?"
    "침대 위에 원피스 세 벌이 나란히 펼쳐져 있다. 하늘색, 연분홍, 남색."
    menu:
        "하늘색이 좋겠어.":
            show "A_smile"
            엘린 "하늘색! 봄 결혼식에 딱이다. 마당에서 하는 식이래."
        "엘린이 입고 싶은 거.":
            show "A_shy"
            엘린 "그게 제일 어려운 거 알아? 그래도 고마워. 그럼 하늘색."
    show "A_default"
    엘린 "흰색은 신부의 색이니까 피하고, 치마는 무릎 아래로. 그게 예의래."
    엘린 "축가 연습도 해야 해. 저녁마다 한 번씩 들어 줄래?"

label dlc_dress_2:
    scene "BG_Garden"
    music "event_happy"
    show "A_smile_dress"
    voice "dr2_01"
    엘린 "어때? 이 드레스, 무릎 아래까지 내려와서 마음에 들어."
    saveInt("dlc_dress_progress", 3)
    "야외 결혼식장. 하객들 사이로 엘린이 긴장한 얼굴로 악보를 쥐고 있다."
    show "A_sad_dress"
    엘린 "목소리 떨리면 어떡하지…… 일주일 내내 연습했는데."
    menu:
        "맨 앞에서 들을게.":
            show "A_smile_dress"
            엘린 "응. 네 얼굴 보면서 부를게."
        "틀려도 괜찮아.":
            show "A_laugh_dress"
            엘린 "그 말 들으니까 힘 빠졌어. 좋은 의미로!"
    "꽃 아치 아래에서 엘린이 첫 소절을 불렀다. 떨리던 목소리가 곧 맑게 퍼졌다."
    "노래가 끝나자 박수가 쏟아졌다. 신부가 엘린을 꼭 안아 주었다."
    show "A_shy_dress"
    엘린 "신부가 울어서 나도 따라 울 뻔했어. 마지막 음은 버텼다."

label dlc_dress_3:
    scene "BG_Corridor"
    show "B_shy_dress"
    voice "dr3_01"
    엘린 "드디어 집이다…… 아, 오늘 너무 떨렸어."
    saveInt("dlc_dress_progress", 0)
    "엘린이 구두를 벗어 들고 현관 턱에 털썩 앉았다."
    show "B_laugh_dress"
    엘린 "있잖아, 부케를 받았어! 신부가 나한테 던져 줬어."
    엘린 "받은 사람은 웃으면 복이 온대. 그래서 오늘 하루 종일 웃었어."
    show "B_smile_dress"
    엘린 "친구가 그러더라. 축가 들으면서 대학 때 생각이 났대."
    voice "dr3_02"
    엘린 "식탁 꽃병에 꽂아 두자. 오늘 같이 가 줘서 고마워."

# The autumn festival: a witch costume she makes herself.
label dlc_witch_1:
    scene "BG_Playroom"
    show "A_smile"
    voice "wt1_01"
    엘린 "이번 주말에 동네 가을 축제가 있대. 가장행렬도 한대!"
    saveInt("dlc_witch_progress", 2)
    "엘린이 검은 천과 골판지를 거실 바닥에 잔뜩 펼쳐 놓았다."
    menu:
        "뭐로 분장할 거야?":
            show "A_laugh"
            엘린 "마녀! 모자는 직접 만들 거야. 망토는 작년 커튼으로."
        "모자 만드는 거 도와줄게.":
            show "A_smile"
            엘린 "고마워! 너는 별 장식 오려 줘. 금색 색종이는 여기."
    show "A_default"
    엘린 "상가 회장님이 아이들한테 사탕 나눠 줄 사람을 찾았거든. 내가 손 들었어."
    show "A_laugh"
    엘린 "뾰족하게, 더 뾰족하게…… 됐다! 어때, 마녀 같아?"

label dlc_witch_2:
    scene "BG_Street"
    music "event_04"
    show "A_laugh_witch"
    voice "wt2_01"
    엘린 "짜잔! 축제의 마녀 엘린 등장!"
    saveInt("dlc_witch_progress", 3)
    "거리마다 호박 등불이 켜지고, 아이들이 사탕 바구니를 들고 뛰어다닌다."
    show "A_smile_witch"
    엘린 "아이들한테 사탕 나눠 주는 역할을 맡았어. 주문은 '달콤해져라'야."
    "작은 유령 분장을 한 아이가 바구니를 내밀자, 엘린이 무릎을 굽혀 눈을 맞췄다."
    menu:
        "나한테도 주문 걸어 줘.":
            show "A_shy_witch"
            엘린 "달콤해져라, 얍! ……사탕 하나 더 줄게. 어른용이야."
        "모자가 제일 멋져.":
            show "A_laugh_witch"
            엘린 "그치? 별 장식 오려 준 사람 덕분이야."
    show "A_smile_witch"
    엘린 "바구니가 벌써 반이나 비었어. 행렬 시작하기 전에 다 나눠 주자."

label dlc_witch_3:
    scene "BG_DiningRoom"
    show "B_smile_witch"
    voice "wt3_01"
    엘린 "축제 끝! 호박 수프 끓여 놨어. 마녀의 특제 수프야."
    saveInt("dlc_witch_progress", 0)
    show "B_laugh_witch"
    엘린 "가장행렬에서 '제일 친절한 마녀상' 받았어!"
    엘린 "상품은 동네 빵집 식빵 쿠폰. 빵집 사장님이 나중에 반죽 구경시켜 준대."
    show "B_smile_witch"
    엘린 "모자는 현관 옷걸이에 걸어 두자. 내년까지 찌그러지지 않게."
    voice "wt3_02"
    엘린 "내년엔 너도 같이 분장하자. 고양이 어때?"

# The church concert: a long blue choir robe with a white collar.
label dlc_sister_1:
    scene "BG_Playroom"
    show "A_default"
    voice "ss1_01"
    엘린 "동네 성당 성가대에 들어갔어. 다음 달에 작은 음악회가 있대."
    saveInt("dlc_sister_progress", 2)
    show "A_shy"
    엘린 "연습 좀 들어 줄래? 아직 높은 음이 불안해."
    menu:
        "물론이지.":
            show "A_smile"
            엘린 "고마워. 그럼, 라라라……"
        "같이 발성 연습하자.":
            show "A_laugh"
            엘린 "좋아! 아, 에, 이, 오, 우!"
    "거실에 엘린의 노랫소리가 울린다. 마지막 높은 음에서 살짝 갈라졌다."
    show "A_pout"
    엘린 "또 저기서 갈라졌어. 숨을 더 길게 쉬어야 하나 봐."
    show "A_default"
    엘린 "음악회 날엔 성가대 옷을 입는대. 발목까지 오는 파란 옷에 하얀 깃이 달렸어."

label dlc_sister_2:
    scene "BG_Street"
    music "event_04"
    show "A_shy_sister"
    voice "ss2_01"
    엘린 "성가대 옷, 어때? 소매가 길어서 악보 넘길 때 조심해야 해."
    saveInt("dlc_sister_progress", 3)
    "성당 앞 계단에 단원들이 모여 있다. 종소리가 저녁 하늘에 울린다."
    play "sfx_chime"
    show "A_sad_sister"
    엘린 "손이 떨려…… 악보가 흔들리는 게 보일 정도야."
    menu:
        "연습한 대로만 하면 돼.":
            show "A_smile_sister"
            엘린 "응. 매일 들어 줬잖아. 너를 믿을게."
        "끝나면 맛있는 거 먹으러 가자.":
            show "A_laugh_sister"
            엘린 "그 말에 힘이 난다. 떡볶이 약속이야."
    "음악회는 따뜻한 박수 속에 끝났다. 높은 음도 깨끗하게 올라갔다."

label dlc_sister_3:
    scene "BG_Night"
    show "B_smile_sister"
    voice "ss3_01"
    엘린 "해냈어! 높은 음, 들었지?"
    saveInt("dlc_sister_progress", 0)
    show "B_laugh_sister"
    엘린 "지휘자님이 다음 성탄절 음악회에서 독창을 맡겨 주신대."
    엘린 "독창이라니. 생각만 해도 다리가 후들거려. 그래도 해 볼래."
    show "B_shy_sister"
    엘린 "이 옷은 성당에 돌려줘야 해서 아쉽다. 사진 한 장만 찍어 줘."
    voice "ss3_02"
    엘린 "맨 앞줄에 네가 있어서 끝까지 부를 수 있었어. 고마워."
