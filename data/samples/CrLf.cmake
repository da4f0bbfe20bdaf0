# cmake -DIN=<file> -DOUT=<file> -P CrLf.cmake
# Copies a text file with CR LF line ends, as the program's own editor writes.
file(READ ${IN} content)
string(REPLACE "\r\n" "\n" content "${content}")
string(REPLACE "\n" "\r\n" content "${content}")
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${OUT} "${content}")
