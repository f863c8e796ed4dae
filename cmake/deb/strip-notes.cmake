# Run by CPack once it has installed and stripped a package's files, before it packs
# them: also removes the .comment and .note sections of each program and library,
# which only name the compiler, and the debugging information of each static library,
# which CPack's stripping leaves, as Debian's own packaging tools do. (Only the
# section named .note goes: .note.GNU-stack, which keeps the stack of a program built
# on a static library from being executable, stays.)
file(GLOB_RECURSE files LIST_DIRECTORIES false ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(file IN LISTS files)
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} magic LIMIT 8 HEX)
  if(magic MATCHES "^7f454c46")  # ELF
    execute_process(COMMAND ${CPACK_BAHT_STRIP} --remove-section=.comment
                            --remove-section=.note ${file}
                    COMMAND_ERROR_IS_FATAL ANY)
  elseif(magic STREQUAL "213c617263683e0a")  # !<arch>, a static library
    execute_process(COMMAND ${CPACK_BAHT_STRIP} --strip-debug --enable-deterministic-archives
                            --remove-section=.comment --remove-section=.note ${file}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
