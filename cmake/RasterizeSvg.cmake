# Turns one SVG picture into the PNG bitmaps the game draws, one per density the game chooses
# from by its window size: NAME@0.5x.png, NAME.png (the size the SVG declares) and NAME@2x.png,
# written into OUT_DIR. A bitmap never exceeds MAX_SIDE pixels a side: the 2x set of a large
# picture is made as large as that allows (the game reads a bitmap's density from its size).
# An SVG that declares no whole-pixel width and height, or a size over MAX_SIDE, fails the
# build with a message naming the file.
#
#   cmake -DRSVG=rsvg-convert -DSVG=in.svg -DOUT_DIR=dir -DMAX_SIDE=4096 -P RasterizeSvg.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var RSVG SVG OUT_DIR MAX_SIDE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RasterizeSvg: ${var} is not set")
  endif()
endforeach()

file(READ "${SVG}" head LIMIT 16384)
string(REGEX MATCH "<svg[^>]*>" root "${head}")
if(NOT root)
  message(FATAL_ERROR "${SVG}: no <svg> element in its first 16 KB")
endif()
foreach(side width height)
  # A blank before the name, so that "stroke-width" and the like do not count.
  if(NOT root MATCHES "[ \t\r\n]${side}[ \t\r\n]*=[ \t\r\n]*[\"']([0-9]+)(px)?[\"']")
    message(FATAL_ERROR "${SVG}: the <svg> element must declare its ${side} in whole pixels "
                        "(for example ${side}=\"1080\")")
  endif()
  set(${side} ${CMAKE_MATCH_1})
endforeach()
if(width EQUAL 0 OR height EQUAL 0)
  message(FATAL_ERROR "${SVG}: declares an empty size (${width} x ${height})")
endif()
if(width GREATER MAX_SIDE OR height GREATER MAX_SIDE)
  message(FATAL_ERROR "${SVG}: declares ${width} x ${height} pixels; pictures may be at most "
                      "${MAX_SIDE} pixels a side, the largest texture the game's renderers take")
endif()

get_filename_component(name "${SVG}" NAME_WE)
file(MAKE_DIRECTORY "${OUT_DIR}")

# Each density: output suffix, then the size as a fraction (numerator, denominator).
set(longest ${width})
if(height GREATER longest)
  set(longest ${height})
endif()
foreach(density "@0.5x;1;2" ";1;1" "@2x;2;1")
  list(GET density 0 suffix)
  list(GET density 1 num)
  list(GET density 2 den)
  # No bitmap larger than MAX_SIDE: the fraction shrinks to fit.
  math(EXPR scaled "${longest} * ${num} / ${den}")
  if(scaled GREATER MAX_SIDE)
    set(num ${MAX_SIDE})
    set(den ${longest})
  endif()
  math(EXPR w "(${width} * ${num} + ${den} - 1) / ${den}")
  math(EXPR h "(${height} * ${num} + ${den} - 1) / ${den}")
  set(out "${OUT_DIR}/${name}${suffix}.png")
  execute_process(
    COMMAND "${RSVG}" --width ${w} --height ${h} --format png --output "${out}.partial" "${SVG}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    file(REMOVE "${out}.partial")
    message(FATAL_ERROR "${SVG}: rsvg-convert could not draw it at ${w} x ${h}: ${errors}")
  endif()
  file(RENAME "${out}.partial" "${out}")
endforeach()
