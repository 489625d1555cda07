Pytanie najtrudniejsze numer 1:
ile to 21 + 2?
23
24
25
22
1000
Pytanie najtrudniejsze numer 2:
ile to 22 + 3?
25
26
27
24
1000
Pytanie najtrudniejsze numer 3:
ile to 23 + 4?
27
28
29
26
1000
Pytanie najtrudniejsze numer 4:
ile to 24 + 5?
29
30
31
28
1000
Pytanie najtrudniejsze numer 5:
ile to 25 + 6?
31
32
33
30
1000
Pytanie najtrudniejsze numer 6:
ile to 26 + 7?
33
34
35
32
1000
Pytanie najtrudniejsze numer 7:
ile to 27 + 8?
35
36
37
34
1000
Pytanie najtrudniejsze numer 8:
ile to 28 + 9?
37
38
39
36
1000
Pytanie najtrudniejsze numer 9:
ile to 29 + 10?
39
40
41
38
1000
Pytanie najtrudniejsze numer 10:
ile to 30 + 11?
41
42
43
40
1000
Pytanie najtrudniejsze numer 11:
ile to 31 + 12?
43
44
45
42
1000
Pytanie najtrudniejsze numer 12:
ile to 32 + 13?
45
46
47
44
1000
Pytanie najtrudniejsze numer 13:
ile to 33 + 14?
47
48
49
46
1000
Pytanie najtrudniejsze numer 14:
ile to 34 + 15?
49
50
51
48
1000
