W którym roku Polska przyjëîa chrzest?

966
1000
1025
1410
1000
Jaki jest najwyûszy szczyt w Polsce?

Ônieûka
Rysy
Giewont
Kasprowy Wierch
100
Który pierwiastek ma symbol Fe?

Miedú
Cynk
Ûelazo
Fluor
10
Która polska uczona odkryîa polon i rad?

Olga Boznaïska
Wisîawa Szymborska
Irena Sendlerowa
Maria Skîodowska-Curie
1
Ile wynosi pierwiastek kwadratowy ze 144?

12
14
16
22
1000
W którym roku odbyîa sië bitwa pod Grunwaldem?

1385
1410
1525
1683
100
Jak nazywa sië stolica Australii?

Sydney
Melbourne
Canberra
Perth
10
Która planeta jest najbliûej Sîoïca?

Wenus
Mars
Ziemia
Merkury
1
Kto napisaî sîowa Mazurka Dâbrowskiego?

Józef Wybicki
Jan Kochanowski
Ignacy Krasicki
Cyprian Norwid
1000
Ile wynosi suma kâtów wewnëtrznych trójkâta?

90 stopni
180 stopni
270 stopni
360 stopni
100
Jaki gaz roôliny pobierajâ z powietrza
w czasie fotosyntezy?
Tlen
Azot
Dwutlenek wëgla
Hel
10
Kto byî pierwszym koronowanym królem Polski?

Mieszko I
Kazimierz Wielki
Wîadysîaw Jagieîîo
Bolesîaw Chrobry
1
