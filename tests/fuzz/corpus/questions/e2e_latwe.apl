Pytanie îatwe numer 1:
ile to 1 + 2?
3
4
5
2
1000
Pytanie îatwe numer 2:
ile to 2 + 3?
5
6
7
4
1000
Pytanie îatwe numer 3:
ile to 3 + 4?
7
8
9
6
1000
Pytanie îatwe numer 4:
ile to 4 + 5?
9
10
11
8
1000
Pytanie îatwe numer 5:
ile to 5 + 6?
11
12
13
10
1000
Pytanie îatwe numer 6:
ile to 6 + 7?
13
14
15
12
1000
Pytanie îatwe numer 7:
ile to 7 + 8?
15
16
17
14
1000
Pytanie îatwe numer 8:
ile to 8 + 9?
17
18
19
16
1000
Pytanie îatwe numer 9:
ile to 9 + 10?
19
20
21
18
1000
Pytanie îatwe numer 10:
ile to 10 + 11?
21
22
23
20
1000
Pytanie îatwe numer 11:
ile to 11 + 12?
23
24
25
22
1000
Pytanie îatwe numer 12:
ile to 12 + 13?
25
26
27
24
1000
Pytanie îatwe numer 13:
ile to 13 + 14?
27
28
29
26
1000
Pytanie îatwe numer 14:
ile to 14 + 15?
29
30
31
28
1000
