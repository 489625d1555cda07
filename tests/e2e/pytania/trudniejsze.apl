Pytanie trudniejsze numer 1:
ile to 11 + 2?
13
14
15
12
1000
Pytanie trudniejsze numer 2:
ile to 12 + 3?
15
16
17
14
1000
Pytanie trudniejsze numer 3:
ile to 13 + 4?
17
18
19
16
1000
Pytanie trudniejsze numer 4:
ile to 14 + 5?
19
20
21
18
1000
Pytanie trudniejsze numer 5:
ile to 15 + 6?
21
22
23
20
1000
Pytanie trudniejsze numer 6:
ile to 16 + 7?
23
24
25
22
1000
Pytanie trudniejsze numer 7:
ile to 17 + 8?
25
26
27
24
1000
Pytanie trudniejsze numer 8:
ile to 18 + 9?
27
28
29
26
1000
Pytanie trudniejsze numer 9:
ile to 19 + 10?
29
30
31
28
1000
Pytanie trudniejsze numer 10:
ile to 20 + 11?
31
32
33
30
1000
Pytanie trudniejsze numer 11:
ile to 21 + 12?
33
34
35
32
1000
Pytanie trudniejsze numer 12:
ile to 22 + 13?
35
36
37
34
1000
Pytanie trudniejsze numer 13:
ile to 23 + 14?
37
38
39
36
1000
Pytanie trudniejsze numer 14:
ile to 24 + 15?
39
40
41
38
1000
