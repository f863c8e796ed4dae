# Builds and runs tests/consumer, programs built on the reading engine, the way
# another project would build them: one that links the engine, one that links only a
# shared library that links the engine, and the C program of tests/capi on the C
# interface's shared library. MODE is
#   find_package      the engine installed from the build tree BUILD (its
#                     `development` and `library` components) into a fresh prefix, found by
#                     find_package and, separately, by pkg-config on a plain
#                     compiler command line (the C program through the module
#                     baht-reading-c), which also builds and runs the README's
#                     example program;
#   add_subdirectory  this source tree added to the consumer's, which builds shared
#                     libraries by default, with every library the programs and tests
#                     need made unfindable.
# Also: SOURCE (this source tree), WORK (a scratch folder), VERSION (the project's),
# GENERATOR, CXX, CC, CXX_FLAGS, LINKER_FLAGS, BUILD_TYPE (the build tree's, so that a
# sanitizer build links; the C program takes the C++ flags, which are only
# sanitizers'), PKG_CONFIG, READELF.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "Failed (${status}): ${command}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# The consumer prints the engine's version as text and as BAHT_READING_VERSION, then
# each reading followed by its words, and its English words.
string(REPLACE "." ";" parts ${VERSION})
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
math(EXPR version_number "${major} * 10000 + ${minor} * 100 + ${patch}")
function(check_consumer program)
  execute_process(COMMAND ${program} 21.50 -5 RESULT_VARIABLE status
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(expected "${VERSION} ${version_number}
ยี่สิบเอ็ดบาทห้าสิบสตางค์ ยี่ สิบ เอ็ด บาท ห้า สิบ สตางค์
Twenty-One Baht and Fifty Satang
จำนวนเงินไม่ถูกต้อง
Minus Five Baht Only
")
  if(NOT output STREQUAL expected OR NOT status EQUAL 1)
    message(FATAL_ERROR "${program} 21.50 -5 gave (exit status ${status}, expected 1):\n"
                        "${output}${errors}\nexpected:\n${expected}")
  endif()
endfunction()

# The C program checks every function of the C interface itself.
function(check_c_program program)
  execute_process(COMMAND ${program} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "passed\n")
    message(FATAL_ERROR "${program} (exit status ${status}):\n${output}")
  endif()
endfunction()

# The shared libraries `program` needs, by their SONAMEs.
function(needed program variable)
  execute_process(COMMAND ${READELF} -d ${program} OUTPUT_VARIABLE dynamic
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "Shared library: \\[[^]]*\\]" libraries "${dynamic}")
  set(${variable} "${libraries}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(consumer_source ${SOURCE}/tests/consumer)
set(common -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX}
           -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_FLAGS=${CXX_FLAGS} -DCMAKE_C_FLAGS=${CXX_FLAGS}
           -DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS})

if(MODE STREQUAL "find_package")
  set(prefix ${WORK}/prefix)
  # What a developer installs: the `development` component and the shared library it
  # links to, `library`, as the package libbaht-reading-dev depends on libbaht-reading1.
  foreach(component development library)
    run(${CMAKE_COMMAND} --install ${BUILD} --component ${component} --prefix ${prefix})
  endforeach()

  # The public headers, those the build makes among them and the C interface's, and
  # none of the engine's own.
  file(GLOB_RECURSE public RELATIVE ${SOURCE}/reading/include/baht ${SOURCE}/reading/include/baht/*.h)
  file(GLOB_RECURSE made RELATIVE ${BUILD}/reading/include/baht ${BUILD}/reading/include/baht/*.h)
  file(GLOB_RECURSE c_interface RELATIVE ${SOURCE}/capi/include/baht ${SOURCE}/capi/include/baht/*.h)
  list(APPEND public ${made} ${c_interface})
  file(GLOB_RECURSE installed RELATIVE ${prefix}/include ${prefix}/include/*)
  list(TRANSFORM public PREPEND baht/)
  list(SORT public)
  list(SORT installed)
  if(NOT installed STREQUAL public)
    message(FATAL_ERROR "Installed headers: ${installed}\nexpected: ${public}")
  endif()
  # Each travels into other projects on its own, so each states its licence first, in
  # C's comment for the C header.
  foreach(header IN LISTS installed)
    set(spdx "// SPDX-License-Identifier: MIT\n")
    if(header STREQUAL "baht/baht.h")
      set(spdx "/* SPDX-License-Identifier: MIT */\n")
    endif()
    string(LENGTH "${spdx}" length)
    file(READ ${prefix}/include/${header} first LIMIT ${length})
    if(NOT first STREQUAL spdx)
      message(FATAL_ERROR "The installed ${header} does not begin with the line ${spdx}")
    endif()
  endforeach()

  run(${CMAKE_COMMAND} -S ${consumer_source} -B ${WORK}/build ${common}
      -DCMAKE_PREFIX_PATH=${prefix})
  run(${CMAKE_COMMAND} --build ${WORK}/build)
  check_consumer(${WORK}/build/consumer)
  check_consumer(${WORK}/build/consumer-shared)
  check_c_program(${WORK}/build/consumer-c)

  # The version file turns away a request for another major version.
  math(EXPR next_major "${major} + 1")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${consumer_source} -B ${WORK}/build-2 ${common}
                          -DCMAKE_PREFIX_PATH=${prefix} -DBAHT_READING_VERSION=${next_major}.0
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0 OR NOT output MATCHES "version: ${VERSION}")
    message(FATAL_ERROR "find_package(baht-reading ${next_major}.0) was not turned away "
                        "for version ${VERSION}:\n${output}")
  endif()

  # pkg-config, from a copy of the prefix elsewhere: the .pc file finds its prefix
  # from where it is.
  file(COPY ${prefix}/ DESTINATION ${WORK}/moved)
  file(GLOB_RECURSE pc_file ${WORK}/moved/*/baht-reading.pc)
  cmake_path(GET pc_file PARENT_PATH pc_dir)
  set(ENV{PKG_CONFIG_PATH} ${pc_dir})
  foreach(module baht-reading baht-reading-c)
    run(${PKG_CONFIG} --modversion ${module})
    if(NOT output STREQUAL "${VERSION}\n")
      message(FATAL_ERROR "pkg-config gives ${module} version ${output}, not ${VERSION}")
    endif()
  endforeach()
  run(${PKG_CONFIG} --cflags --libs baht-reading)
  if(NOT output MATCHES "-I${WORK}/moved/")
    message(FATAL_ERROR "pkg-config does not point into the moved prefix: ${output}")
  endif()
  # The flags name the headers and the library, and no -std: the program keeps the
  # standard it is built to, here the newest this compiler knows.
  if(output MATCHES "-std")
    message(FATAL_ERROR "pkg-config's flags choose a standard: ${output}")
  endif()
  separate_arguments(pc_flags UNIX_COMMAND "${output}")
  separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS} ${LINKER_FLAGS}")
  set(newest -std=c++23)
  execute_process(COMMAND ${CXX} ${newest} -x c++ -fsyntax-only /dev/null
                  RESULT_VARIABLE unknown OUTPUT_QUIET ERROR_QUIET)
  if(unknown)
    set(newest -std=c++2b)
  endif()
  set(pc_work ${WORK}/pkg-config)
  file(MAKE_DIRECTORY ${pc_work})
  run(${CXX} ${newest} ${cxx_flags} ${consumer_source}/main.cpp ${consumer_source}/read_amounts.cpp
      ${pc_flags} -o ${pc_work}/consumer)
  check_consumer(${pc_work}/consumer)
  run(${CXX} ${newest} ${cxx_flags} -shared -fPIC ${consumer_source}/read_amounts.cpp ${pc_flags}
      -o ${pc_work}/libconsumer-reading.so)
  run(${CXX} ${newest} ${cxx_flags} ${consumer_source}/main.cpp -L${pc_work} -lconsumer-reading
      -Wl,-rpath,${pc_work} -o ${pc_work}/consumer-shared)
  check_consumer(${pc_work}/consumer-shared)
  # The C program as C is built: no -std of the module's, which is C++'s alone.
  run(${PKG_CONFIG} --cflags --libs baht-reading-c)
  separate_arguments(pc_c_flags UNIX_COMMAND "${output}")
  if(output MATCHES "-std=")
    message(FATAL_ERROR "pkg-config gives the C interface a -std flag: ${output}")
  endif()
  run(${PKG_CONFIG} --variable=libdir baht-reading-c)
  string(STRIP "${output}" pc_libdir)
  run(${CC} ${cxx_flags} -std=c11 -Wall -Wextra -Werror ${SOURCE}/tests/capi/c_program.c
      ${pc_c_flags} -lm -Wl,-rpath,${pc_libdir} -o ${pc_work}/c-program)
  check_c_program(${pc_work}/c-program)
  needed(${pc_work}/c-program libraries)
  if(NOT libraries MATCHES "libbaht-reading\\.so\\.1")
    message(FATAL_ERROR "The C program does not link libbaht-reading.so.1: ${libraries}")
  endif()
  # The C header is C++ of any standard too, for programs built to an older one.
  file(WRITE ${pc_work}/c_header.cpp "#include \"baht/baht.h\"\n"
       "int main() { return baht_version_number() == BAHT_READING_VERSION ? 0 : 1; }\n")
  run(${CXX} -std=c++11 -Wall -Wextra -Werror ${cxx_flags} ${pc_work}/c_header.cpp ${pc_c_flags}
      -Wl,-rpath,${pc_libdir} -o ${pc_work}/c-header)
  run(${pc_work}/c-header)
  # Below C++20 the headers stop the compile at once, saying why.
  execute_process(COMMAND ${CXX} -std=c++17 ${cxx_flags} -fsyntax-only
                          ${consumer_source}/read_amounts.cpp ${pc_flags}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0 OR NOT output MATCHES "#error \"Baht Reader's engine needs C\\+\\+20 or later")
    message(FATAL_ERROR "Compiled at -std=c++17 (exit status ${status}), without the "
                        "engine's #error:\n${output}")
  endif()

  # The README's example programs, in C++ and in C, as they stand there, print what
  # the README says.
  file(READ ${SOURCE}/README.md readme)
  foreach(app cpp c)
    set(marker_program "<!-- app.${app} -->\n```${app}\n")
    set(marker_printed "<!-- app.${app} prints -->\n```\n")
    foreach(block program printed)
      set(marker "${marker_${block}}")
      string(FIND "${readme}" "${marker}" start)
      if(start EQUAL -1)
        message(FATAL_ERROR "README.md has no block after ${marker}")
      endif()
      string(LENGTH "${marker}" marker_length)
      math(EXPR start "${start} + ${marker_length}")
      string(SUBSTRING "${readme}" ${start} -1 rest)
      string(FIND "${rest}" "```" end)
      string(SUBSTRING "${rest}" 0 ${end} ${block})
    endforeach()
    file(WRITE ${pc_work}/app.${app} "${program}")
    if(app STREQUAL cpp)
      run(${CXX} -std=c++20 ${cxx_flags} ${pc_work}/app.cpp ${pc_flags} -o ${pc_work}/app-cpp)
    else()
      run(${CC} -std=c11 -Wall -Wextra -Werror ${cxx_flags} ${pc_work}/app.c ${pc_c_flags}
          -Wl,-rpath,${pc_libdir} -o ${pc_work}/app-c)
    endif()
    run(${pc_work}/app-${app})
    if(NOT output STREQUAL printed)
      message(FATAL_ERROR "The README's app.${app} printed:\n${output}\nThe README says:\n${printed}")
    endif()
  endforeach()

elseif(MODE STREQUAL "add_subdirectory")
  # A REQUIRED package that is disabled stops the configuration: the engine, added
  # this way, must ask for none of these.
  set(unfindable)
  foreach(package SDL2 nlohmann_json Qt6 GTest Python3 benchmark ICU)
    list(APPEND unfindable -DCMAKE_DISABLE_FIND_PACKAGE_${package}=ON)
  endforeach()
  run(${CMAKE_COMMAND} -S ${consumer_source} -B ${WORK}/build ${common}
      -DBAHT_SOURCE_DIR=${SOURCE} -DBUILD_SHARED_LIBS=ON ${unfindable})
  run(${CMAKE_COMMAND} --build ${WORK}/build)
  check_consumer(${WORK}/build/consumer)
  check_consumer(${WORK}/build/consumer-shared)
  check_c_program(${WORK}/build/consumer-c)
  # The C++ engine stays static in a project that builds shared libraries: only the C
  # program needs Baht Reader's one shared library, the C interface's.
  foreach(program consumer consumer-shared)
    needed(${WORK}/build/${program} libraries)
    if(libraries MATCHES "libbaht-reading")
      message(FATAL_ERROR "${program} links the engine as a shared library: ${libraries}")
    endif()
  endforeach()
  needed(${WORK}/build/consumer-c libraries)
  if(NOT libraries MATCHES "libbaht-reading\\.so\\.1")
    message(FATAL_ERROR "consumer-c does not link libbaht-reading.so.1: ${libraries}")
  endif()

  # Nor tests, nor packages, nor anything to install.
  run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK}/build -N)
  if(NOT output MATCHES "Total Tests: 0")
    message(FATAL_ERROR "The consumer's build has tests of Baht Reader:\n${output}")
  endif()
  if(EXISTS ${WORK}/build/CPackConfig.cmake)
    message(FATAL_ERROR "The consumer's build has Baht Reader's packages")
  endif()
  run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
  file(GLOB_RECURSE installed ${WORK}/prefix/*)
  if(installed)
    message(FATAL_ERROR "Installing the consumer installs Baht Reader's files: ${installed}")
  endif()

else()
  message(FATAL_ERROR "MODE is find_package or add_subdirectory, not '${MODE}'")
endif()
