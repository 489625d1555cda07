Ile nóg ma pajâk?

Osiem
Szeôê
Cztery
Dziesiëê
1000
Jak nazywa sië stolica Polski?

Kraków
Warszawa
Gdaïsk
Poznaï
100
Która rzeka przepîywa przez Kraków?

Odra
Warta
Wisîa
Bug
10
Ile dni ma rok przestëpny?

364
365
360
366
1
Ile boków ma trójkât?

Trzy
Cztery
Piëê
Szeôê
1000
Ile to jest 7 razy 8?

54
56
58
64
100
Które z tych zwierzât jest ssakiem?

Rekin
Pingwin
Delfin
Ûóîw
10
Ile minut ma godzina?

100
30
24
60
1
Który miesiâc jest pierwszy w roku?

Styczeï
Luty
Marzec
Grudzieï
1000
Jak nazywa sië najwiëkszy ocean na Ziemi?

Atlantycki
Spokojny
Indyjski
Arktyczny
100
Z ilu liter skîada sië polski alfabet?

26
30
32
35
10
Kto napisaî epopejë Pan Tadeusz?

Juliusz Sîowacki
Henryk Sienkiewicz
Bolesîaw Prus
Adam Mickiewicz
1
Ile kolorów ma flaga Polski?

Dwa
Trzy
Cztery
Jeden
1000
