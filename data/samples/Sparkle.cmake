# cmake -DIN=<object.svg> -DOUT=<sparkle.svg> -P Sparkle.cmake
# The "well done" variant of a sample picture: the object a little smaller,
# with golden stars around it. The little man's matching game shows it once
# a picture sits on its right place.
file(READ ${IN} svg)
string(FIND "${svg}" "<svg" start)
string(SUBSTRING "${svg}" ${start} -1 svg)
string(FIND "${svg}" ">" open_end)
math(EXPR body_start "${open_end} + 1")
string(FIND "${svg}" "</svg>" body_end REVERSE)
math(EXPR body_length "${body_end} - ${body_start}")
string(SUBSTRING "${svg}" ${body_start} ${body_length} body)
set(star "M0 -13 L4 -4 L13 -3 L6 3 L8 13 L0 7 L-8 13 L-6 3 L-13 -3 L-4 -4 Z")
file(WRITE ${OUT} "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" viewBox=\"0 0 200 200\">
<g transform=\"translate(22 24) scale(0.78)\">${body}</g>
<g fill=\"#ffd34e\" stroke=\"#2b2b3a\" stroke-width=\"3\" stroke-linejoin=\"round\">
<path transform=\"translate(20 22)\" d=\"${star}\"/>
<path transform=\"translate(180 26) scale(0.8)\" d=\"${star}\"/>
<path transform=\"translate(178 176)\" d=\"${star}\"/>
<path transform=\"translate(22 178) scale(0.8)\" d=\"${star}\"/>
</g>
</svg>
")
