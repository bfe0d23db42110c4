# Reads CHANGELOG.md: headings "## VERSION - YYYY-MM-DD", each followed by "- " items whose
# further lines are indented. Sets, in the caller's scope:
#   KELVO_RELEASE_DATE        the newest release's date
#   KELVO_APPSTREAM_RELEASES  <release> elements, newest first
#   KELVO_DEBIAN_CHANGELOG    the same in Debian's changelog format
# and stops when the newest release is not the project's version.

# A date as RFC 5322 wants it in a Debian changelog, at noon UTC.
function(kelvo_rfc5322_date iso out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${iso}")
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR i "${m} - 1")
  list(GET offsets ${i} offset)
  set(yy ${y})
  if(m LESS 3)
    math(EXPR yy "${y} - 1")
  endif()
  math(EXPR weekday "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${offset} + ${d}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} day)
  list(GET months ${i} month)
  set(${out} "${day}, ${CMAKE_MATCH_3} ${month} ${y} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

function(kelvo_read_releases changelog maintainer)
  file(READ "${changelog}" text)
  # A ";" would split a CMake list: it stays this separator until each item is written out.
  string(ASCII 31 separator)
  string(REPLACE ";" "${separator}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  string(REPLACE "`" "" lines "${lines}")

  set(versions "")
  set(current "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9][0-9.]*) - ([0-9-]+)$")
      set(current ${CMAKE_MATCH_1})
      list(APPEND versions ${current})
      set(date_${current} ${CMAKE_MATCH_2})
      set(items_${current} "")
    elseif(current AND line MATCHES "^- (.*)$")
      list(APPEND items_${current} "${CMAKE_MATCH_1}")
    elseif(current AND line MATCHES "^  +([^ ].*)$" AND items_${current})
      list(POP_BACK items_${current} item)
      list(APPEND items_${current} "${item}\n${CMAKE_MATCH_1}")
    endif()
  endforeach()

  list(GET versions 0 newest)
  if(NOT newest VERSION_EQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest release is ${newest}, the project's version ${PROJECT_VERSION}")
  endif()

  set(appstream "")
  set(debian "")
  foreach(version IN LISTS versions)
    set(list_items "")
    set(bullets "")
    foreach(item IN LISTS items_${version})
      string(REPLACE "${separator}" ";" item "${item}")
      string(REPLACE "&" "&amp;" xml "${item}")
      string(REPLACE "<" "&lt;" xml "${xml}")
      string(REPLACE ">" "&gt;" xml "${xml}")
      string(REPLACE "\n" " " xml "${xml}")
      string(APPEND list_items "          <li>${xml}</li>\n")
      string(REPLACE "\n" "\n    " item "${item}")
      string(APPEND bullets "  * ${item}\n")
    endforeach()
    string(APPEND appstream "    <release version=\"${version}\" date=\"${date_${version}}\">\n"
      "      <description>\n        <ul>\n${list_items}        </ul>\n      </description>\n"
      "    </release>\n")
    kelvo_rfc5322_date(${date_${version}} when)
    string(APPEND debian "${PROJECT_NAME} (${version}) unstable; urgency=medium\n\n${bullets}\n"
      " -- ${maintainer}  ${when}\n\n")
  endforeach()
  string(STRIP "${debian}" debian)
  set(KELVO_RELEASE_DATE ${date_${newest}} PARENT_SCOPE)
  set(KELVO_APPSTREAM_RELEASES "${appstream}" PARENT_SCOPE)
  set(KELVO_DEBIAN_CHANGELOG "${debian}\n" PARENT_SCOPE)
endfunction()
