# What an installation of a build tree holds: installed_files.txt, its placeholders
# filled in from the build's own settings, for the tests that compare an installation
# or a package with it.
#
#   baht_expected_paths(BUILD COMPONENTS TOP OUT)
#
# sets OUT to the paths that installing COMPONENTS (a list of words, sound, window,
# library, development, calc) of the build tree BUILD gives, below a prefix written TOP (empty for the
# prefix itself): its files, and every folder that holds them, each folder ending in
# "/". Sorted, so that two lists compare as they are.
#
# As a script, `cmake -D BUILD=… -D COMPONENTS=… [-D TOP=…] -D OUT=FILE -P
# expected_files.cmake` writes them into FILE, one a line.

cmake_minimum_required(VERSION 3.25)
set(BAHT_INSTALLED_FILES ${CMAKE_CURRENT_LIST_DIR}/installed_files.txt)

# The value of the cache entry NAME of the build tree BUILD, into OUT.
function(baht_cached build name out)
  file(STRINGS ${build}/CMakeCache.txt line REGEX "^${name}:[A-Z]+=")
  string(REGEX REPLACE "^[^=]*=" "" value "${line}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(baht_expected_paths build components top out)
  baht_cached(${build} CMAKE_HOME_DIRECTORY source)
  baht_cached(${build} CMAKE_INSTALL_LIBDIR libdir)
  baht_cached(${build} CMAKE_BUILD_TYPE build_type)
  baht_cached(${build} BAHT_WINDOW window)
  if(NOT window)
    list(REMOVE_ITEM components window)
  endif()
  baht_cached(${build} BAHT_CALC calc)
  baht_cached(${build} BAHT_CALC_PLATFORM platform)
  if(NOT calc)
    list(REMOVE_ITEM components calc)
  endif()
  string(TOLOWER "${build_type}" config)
  if(config STREQUAL "")
    set(config noconfig)
  endif()
  include(${source}/data/words.cmake)
  baht_word_clips(clips)
  file(GLOB headers RELATIVE ${source}/reading/include/baht ${source}/reading/include/baht/*.h)
  file(GLOB made RELATIVE ${build}/reading/include/baht ${build}/reading/include/baht/*.h)
  file(GLOB c_interface RELATIVE ${source}/capi/include/baht ${source}/capi/include/baht/*.h)
  list(APPEND headers ${made} ${c_interface})

  set(placeholders @CLIP@ @HEADER@)
  set(lists clips headers)
  set(paths)
  file(STRINGS ${BAHT_INSTALLED_FILES} lines REGEX "^[a-z]+\t")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 component)
    list(GET fields 1 path)
    if(NOT component IN_LIST components)
      continue()
    endif()
    string(REPLACE "@LIBDIR@" "${libdir}" path "${path}")
    string(REPLACE "@CONFIG@" "${config}" path "${path}")
    string(REPLACE "@PLATFORM@" "${platform}" path "${path}")
    # A path with @CLIP@ or @HEADER@ stands for one path per clip or header.
    set(each "${path}")
    foreach(placeholder names IN ZIP_LISTS placeholders lists)
      if(path MATCHES "${placeholder}")
        set(each)
        foreach(name IN LISTS ${names})
          string(REPLACE "${placeholder}" "${name}" one "${path}")
          list(APPEND each "${one}")
        endforeach()
      endif()
    endforeach()
    foreach(file IN LISTS each)
      if(NOT top STREQUAL "")
        set(file "${top}/${file}")
      endif()
      list(APPEND paths "${file}")
      # Every folder on the way to it.
      string(REGEX MATCHALL "[^/]+/" folders "${file}")
      set(folder "")
      foreach(part IN LISTS folders)
        string(APPEND folder "${part}")
        list(APPEND paths "${folder}")
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES paths)
  list(SORT paths)
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# The paths below FOLDER, as baht_expected_paths writes them.
function(baht_paths_below folder out)
  file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  set(paths)
  foreach(path IN LISTS found)
    if(IS_DIRECTORY ${folder}/${path} AND NOT IS_SYMLINK ${folder}/${path})
      string(APPEND path "/")
    endif()
    list(APPEND paths "${path}")
  endforeach()
  list(SORT paths)
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED TOP)
    set(TOP "")
  endif()
  baht_expected_paths(${BUILD} "${COMPONENTS}" "${TOP}" paths)
  list(JOIN paths "\n" text)
  file(WRITE ${OUT} "${text}\n")
endif()
