# Helpers for the folders that draw a carrier's or the demonstration's
# pictures with a script and hand them to resource.bin (include this file).

get_directory_property(PELZO_RESOURCE_BUILD_DIR DIRECTORY ${PROJECT_SOURCE_DIR}/data/resource BINARY_DIR)
get_directory_property(PELZO_SOUND_BUILD_DIR DIRECTORY ${PROJECT_SOURCE_DIR}/data/sound BINARY_DIR)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# pelzo_archive_waits_for(<archive in the program folder> <target>): the
# archive is packed in another folder; its packing must wait for the target
# that makes some of its entries.
function(pelzo_archive_waits_for archive target)
  string(MAKE_C_IDENTIFIER "${PELZO_PROGRAM_DIR}/${archive}" id)
  string(MD5 id "${id}")
  if(NOT TARGET pelzo_data_${id})
    message(FATAL_ERROR "The target that packs ${archive} is not known here")
  endif()
  add_dependencies(pelzo_data_${id} ${target})
endfunction()

# pelzo_drawn_pictures(TARGET <name> SCRIPT <script.py> FOLDER <folder>
#                      PICTURES "<name> <width> <height> <pelzo-picture options>"...
#                      [ALSO <more outputs of this folder>...])
# Runs the script (python3 SCRIPT SVG_FOLDER), which writes <name>.svg for
# every picture, converts each into <resource build folder>/<FOLDER>/<name>.bmp
# and makes resource.bin wait for them: its manifest names them as
# <FOLDER>/<name>.bmp.
function(pelzo_drawn_pictures)
  cmake_parse_arguments(A "" "TARGET;SCRIPT;FOLDER" "PICTURES;ALSO" ${ARGN})
  set(svg_dir ${CMAKE_CURRENT_BINARY_DIR}/svg)
  get_filename_component(script ${A_SCRIPT} ABSOLUTE)
  set(svgs "")
  set(bmps "")
  foreach(entry IN LISTS A_PICTURES)
    string(REPLACE " " ";" entry "${entry}")
    list(POP_FRONT entry name width height)
    set(bmp ${PELZO_RESOURCE_BUILD_DIR}/${A_FOLDER}/${name}.bmp)
    list(APPEND svgs ${svg_dir}/${name}.svg)
    list(APPEND bmps ${bmp})
    pelzo_svg_picture(OUTPUT ${bmp} SOURCE ${svg_dir}/${name}.svg WIDTH ${width} HEIGHT ${height} OPTIONS ${entry})
  endforeach()
  add_custom_command(OUTPUT ${svgs}
      COMMAND Python3::Interpreter ${script} ${svg_dir}
      DEPENDS ${script} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/svgart.py
      COMMENT "Drawing the pictures of ${A_FOLDER}"
      VERBATIM)
  pelzo_data_target(${A_TARGET} ${bmps} ${A_ALSO})
  pelzo_archive_waits_for(resource.bin ${A_TARGET})
endfunction()

# pelzo_carrier_art(CARRIER <folder> TITLE <name> PICTURES <entries>...
#                   SOUNDS <names>...)
# A carrier's art in the target pelzo_data_<CARRIER>: the pictures its
# draw_<CARRIER>.py draws (as pelzo_drawn_pictures) and the effect sounds its
# make-effects.sh synthesises into <sound build folder>/<CARRIER>/<name>.wav,
# which every language's wave.bin waits for.
function(pelzo_carrier_art)
  cmake_parse_arguments(A "" "CARRIER;TITLE" "PICTURES;SOUNDS" ${ARGN})
  find_program(PELZO_BASH bash REQUIRED)
  set(sounds "")
  foreach(name IN LISTS A_SOUNDS)
    list(APPEND sounds ${PELZO_SOUND_BUILD_DIR}/${A_CARRIER}/${name}.wav)
  endforeach()
  add_custom_command(OUTPUT ${sounds}
      COMMAND ${PELZO_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/make-effects.sh ${PELZO_SOUND_BUILD_DIR}/${A_CARRIER}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/make-effects.sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/effects.sh
      COMMENT "Synthesising the ${A_TITLE}'s sounds"
      VERBATIM)
  pelzo_drawn_pictures(TARGET pelzo_data_${A_CARRIER} SCRIPT draw_${A_CARRIER}.py
                       FOLDER ${A_CARRIER} PICTURES ${A_PICTURES} ALSO ${sounds})
  foreach(language IN LISTS PELZO_LANGUAGES)
    pelzo_archive_waits_for(${language}/wave.bin pelzo_data_${A_CARRIER})
  endforeach()
endfunction()
