# CMake functions that build the program's data with the tools of this
# folder. Every function adds its outputs to the `pelzo_data` target, which
# is part of the default build, so a clean build yields the whole program
# folder. See data/README.md for how they are used.

# Tools built with the sanitizers would report the leaks of the libraries
# they use (fontconfig, librsvg) and fail the build; the tools' own code is
# checked by the tests instead.
if(PELZO_SANITIZE)
  set(PELZO_TOOL_ENV ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
else()
  set(PELZO_TOOL_ENV "")
endif()

find_program(PELZO_RSVG_CONVERT rsvg-convert REQUIRED)

if(NOT TARGET pelzo_data)
  add_custom_target(pelzo_data ALL)
endif()

# pelzo_data_target(<name> <outputs>...): a target that makes the outputs
# (custom commands of the calling folder) and is part of pelzo_data.
function(pelzo_data_target name)
  add_custom_target(${name} ALL DEPENDS ${ARGN})
  add_dependencies(pelzo_data ${name})
endfunction()

# pelzo_archive_target(<archive path> <variable>): the name of the target
# that packs the archive at that path when pelzo_pack_archive got no TARGET.
function(pelzo_archive_target output variable)
  string(MAKE_C_IDENTIFIER "${output}" id)
  string(MD5 id "${id}")
  set(${variable} pelzo_data_${id} PARENT_SCOPE)
endfunction()

# pelzo_pack_archive(OUTPUT <archive> MANIFEST <manifest> [TARGET <name>]
#                    [SEARCH <dir>...] [DEPENDS <file-or-target>...])
# Packs an archive from a manifest ("type position name source" lines).
# Relative sources are looked up in SEARCH (default: the calling folder's
# build folder, then its source folder). Sources that the build makes must be
# listed in DEPENDS so they exist first; every source read is tracked, so a
# changed source repacks the archive. A missing source fails the build.
# Other folders whose files the manifest names add_dependencies() from the
# packing target (TARGET, else the name pelzo_archive_target gives) to
# their own target, so their files are made before the archive is packed.
function(pelzo_pack_archive)
  cmake_parse_arguments(A "" "OUTPUT;MANIFEST;TARGET" "SEARCH;DEPENDS" ${ARGN})
  if(NOT A_OUTPUT OR NOT A_MANIFEST)
    message(FATAL_ERROR "pelzo_pack_archive needs OUTPUT and MANIFEST")
  endif()
  if(NOT A_SEARCH)
    set(A_SEARCH ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  get_filename_component(manifest ${A_MANIFEST} ABSOLUTE)
  set(search_args "")
  foreach(dir IN LISTS A_SEARCH)
    list(APPEND search_args --search ${dir})
  endforeach()
  string(MAKE_C_IDENTIFIER "${A_OUTPUT}" id)
  string(MD5 id "${id}")
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/pack_${id}.d)
  pelzo_archive_target(${A_OUTPUT} default_target)
  add_custom_command(OUTPUT ${A_OUTPUT}
      COMMAND ${PELZO_TOOL_ENV} $<TARGET_FILE:pelzo-pack> ${manifest} ${A_OUTPUT} ${search_args} --depfile ${depfile}
      DEPENDS pelzo-pack ${manifest} ${A_DEPENDS}
      DEPFILE ${depfile}
      COMMENT "Packing ${A_OUTPUT}"
      VERBATIM)
  if(NOT A_TARGET)
    set(A_TARGET ${default_target})
  endif()
  pelzo_data_target(${A_TARGET} ${A_OUTPUT})
endfunction()

# pelzo_string_table(OUTPUT <pelzo.str> SOURCE <utf8 text>)
# Compiles one language's texts ("g.i = text" lines) into the binary table.
function(pelzo_string_table)
  cmake_parse_arguments(A "" "OUTPUT;SOURCE" "" ${ARGN})
  get_filename_component(source ${A_SOURCE} ABSOLUTE)
  add_custom_command(OUTPUT ${A_OUTPUT}
      COMMAND ${PELZO_TOOL_ENV} $<TARGET_FILE:pelzo-strings> compile ${source} ${A_OUTPUT}
      DEPENDS pelzo-strings ${source}
      COMMENT "Compiling the string table ${A_OUTPUT}"
      VERBATIM)
  string(MAKE_C_IDENTIFIER "${A_OUTPUT}" id)
  string(MD5 id "${id}")
  pelzo_data_target(pelzo_data_${id} ${A_OUTPUT})
endfunction()

# pelzo_compare_string_tables(FIRST <text> SECOND <text> [IDENTICAL g.i...])
# Fails the build unless both languages have the same ids and the listed
# texts (file and folder names) are byte for byte the same.
function(pelzo_compare_string_tables)
  cmake_parse_arguments(A "" "FIRST;SECOND" "IDENTICAL" ${ARGN})
  get_filename_component(first ${A_FIRST} ABSOLUTE)
  get_filename_component(second ${A_SECOND} ABSOLUTE)
  string(MD5 id "${first}${second}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/compare_${id}.stamp)
  add_custom_command(OUTPUT ${stamp}
      COMMAND ${PELZO_TOOL_ENV} $<TARGET_FILE:pelzo-strings> compare ${first} ${second} --identical ${A_IDENTICAL} --stamp ${stamp}
      DEPENDS pelzo-strings ${first} ${second}
      COMMENT "Comparing the string tables"
      VERBATIM)
  pelzo_data_target(pelzo_data_${id} ${stamp})
endfunction()

# pelzo_svg_picture(OUTPUT <bmp or png> SOURCE <svg> WIDTH <w> HEIGHT <h>
#                   [OPTIONS <pelzo-picture options>...])
# Renders the SVG at the given size and converts it with pelzo-picture
# (colour key instead of alpha, 8 or 24 bits). Only adds the command: list
# the output in a pelzo_pack_archive DEPENDS or a pelzo_data_target.
function(pelzo_svg_picture)
  cmake_parse_arguments(A "" "OUTPUT;SOURCE;WIDTH;HEIGHT" "OPTIONS" ${ARGN})
  get_filename_component(source ${A_SOURCE} ABSOLUTE)
  get_filename_component(output_dir ${A_OUTPUT} DIRECTORY)
  # The rendering with alpha stays in the build folder, never in the program folder.
  string(MD5 id "${A_OUTPUT}")
  set(png ${CMAKE_CURRENT_BINARY_DIR}/rendered/${id}.png)
  add_custom_command(OUTPUT ${A_OUTPUT}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/rendered ${output_dir}
      COMMAND ${PELZO_RSVG_CONVERT} --width ${A_WIDTH} --height ${A_HEIGHT} --keep-aspect-ratio -o ${png} ${source}
      COMMAND ${PELZO_TOOL_ENV} $<TARGET_FILE:pelzo-picture> ${png} ${A_OUTPUT} ${A_OPTIONS}
      DEPENDS pelzo-picture ${source}
      COMMENT "Drawing ${A_OUTPUT}"
      VERBATIM)
endfunction()

# pelzo_bitmap_font(OUTPUT <block> FONT <ttf> POINTS <n>)
function(pelzo_bitmap_font)
  cmake_parse_arguments(A "" "OUTPUT;FONT;POINTS" "" ${ARGN})
  get_filename_component(output_dir ${A_OUTPUT} DIRECTORY)
  add_custom_command(OUTPUT ${A_OUTPUT}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${PELZO_TOOL_ENV} $<TARGET_FILE:pelzo-font> ${A_FONT} ${A_POINTS} ${A_OUTPUT}
      DEPENDS pelzo-font ${A_FONT}
      COMMENT "Building the bitmap font ${A_OUTPUT}"
      VERBATIM)
endfunction()

# pelzo_copy_files(DESTINATION <folder> FILES <file>... [TARGET <name>])
# Copies files unchanged into the program folder (fonts, licences, samples).
function(pelzo_copy_files)
  cmake_parse_arguments(A "" "DESTINATION;TARGET" "FILES" ${ARGN})
  set(outputs "")
  foreach(file IN LISTS A_FILES)
    get_filename_component(name ${file} NAME)
    get_filename_component(absolute ${file} ABSOLUTE)
    add_custom_command(OUTPUT ${A_DESTINATION}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${absolute} ${A_DESTINATION}/${name}
        DEPENDS ${absolute}
        VERBATIM)
    list(APPEND outputs ${A_DESTINATION}/${name})
  endforeach()
  if(NOT A_TARGET)
    string(MD5 A_TARGET "${A_DESTINATION}${A_FILES}")
    set(A_TARGET pelzo_data_${A_TARGET})
  endif()
  pelzo_data_target(${A_TARGET} ${outputs})
endfunction()

# pelzo_copy_as(SOURCE <file> OUTPUT <file>): one copy under another name.
# Only adds the command: list the output in a pelzo_data_target.
function(pelzo_copy_as)
  cmake_parse_arguments(A "" "SOURCE;OUTPUT" "" ${ARGN})
  add_custom_command(OUTPUT ${A_OUTPUT}
      COMMAND ${CMAKE_COMMAND} -E copy ${A_SOURCE} ${A_OUTPUT}
      DEPENDS ${A_SOURCE}
      VERBATIM)
endfunction()
