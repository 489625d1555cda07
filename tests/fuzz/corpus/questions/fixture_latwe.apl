Pytanie îatwe numer 1
Czëôê druga pytania 1
A: dobra 1
B: zîa 1
C: zîa 1
D: zîa 1
1000
Pytanie îatwe numer 2
Czëôê druga pytania 2
A: dobra 2
B: zîa 2
C: zîa 2
D: zîa 2
1000
Pytanie îatwe numer 3
Czëôê druga pytania 3
A: dobra 3
B: zîa 3
C: zîa 3
D: zîa 3
1000
Pytanie îatwe numer 4
Czëôê druga pytania 4
A: dobra 4
B: zîa 4
C: zîa 4
D: zîa 4
1000
Pytanie îatwe numer 5
Czëôê druga pytania 5
A: dobra 5
B: zîa 5
C: zîa 5
D: zîa 5
1000
Pytanie îatwe numer 6
Czëôê druga pytania 6
A: dobra 6
B: zîa 6
C: zîa 6
D: zîa 6
1000
Pytanie îatwe numer 7
Czëôê druga pytania 7
A: dobra 7
B: zîa 7
C: zîa 7
D: zîa 7
1000
Pytanie îatwe numer 8
Czëôê druga pytania 8
A: dobra 8
B: zîa 8
C: zîa 8
D: zîa 8
1000
Pytanie îatwe numer 9
Czëôê druga pytania 9
A: dobra 9
B: zîa 9
C: zîa 9
D: zîa 9
1000
Pytanie îatwe numer 10
Czëôê druga pytania 10
A: dobra 10
B: zîa 10
C: zîa 10
D: zîa 10
1000
Pytanie îatwe numer 11
Czëôê druga pytania 11
A: dobra 11
B: zîa 11
C: zîa 11
D: zîa 11
1000
Pytanie îatwe numer 12
Czëôê druga pytania 12
A: dobra 12
B: zîa 12
C: zîa 12
D: zîa 12
1000
