Pytanie
druga linia
A
B
C
D
  -0100000000000000000000
