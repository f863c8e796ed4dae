# Assembles the web page in PAGE, afresh: the page's own files (PAGE_FILES), the
# package's module (MODULE_FILES: its JavaScript and the engine's .wasm, which is
# named baht-reader.wasm there) in baht-reader/, the clips (CLIPS, file names in
# CLIPS_DIR) in clips/, clip_forms.js (CLIP_FORMS), the window's icon (ICON), and the
# service worker made from
# WORKER with the list of every file and a cache name from their contents. The lists
# are joined by "|".
#   cmake -D PAGE=… -D PAGE_FILES=… -D MODULE_FILES=… -D CLIPS_DIR=… -D CLIPS=…
#         -D CLIP_FORMS=… -D ICON=… -D WORKER=… -P assemble.cmake
foreach(list PAGE_FILES MODULE_FILES CLIPS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE ${PAGE})
file(MAKE_DIRECTORY ${PAGE}/baht-reader ${PAGE}/clips)
file(COPY ${PAGE_FILES} ${CLIP_FORMS} ${ICON} DESTINATION ${PAGE})
foreach(module_file IN LISTS MODULE_FILES)
  get_filename_component(name ${module_file} NAME)
  if(name MATCHES "\\.wasm$")
    set(name baht-reader.wasm)
  endif()
  file(COPY_FILE ${module_file} ${PAGE}/baht-reader/${name})
endforeach()
foreach(clip IN LISTS CLIPS)
  file(COPY_FILE ${CLIPS_DIR}/${clip} ${PAGE}/clips/${clip})
endforeach()

# Every file by its path from the page's folder, "./" for the page itself.
file(GLOB_RECURSE files RELATIVE ${PAGE} ${PAGE}/*)
list(SORT files)
set(hashes "")
set(PAGE_FILE_LIST "  './',\n")
foreach(name IN LISTS files)
  file(SHA256 ${PAGE}/${name} hash)
  string(APPEND hashes "${hash} ${name}\n")
  string(APPEND PAGE_FILE_LIST "  './${name}',\n")
endforeach()
string(SHA256 PAGE_HASH "${hashes}")
string(SUBSTRING ${PAGE_HASH} 0 16 PAGE_HASH)
configure_file(${WORKER} ${PAGE}/sw.js @ONLY)
