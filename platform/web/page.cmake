# Writes the page into OUT from SOURCE's files, once the game is linked:
# index.html, with the bytes of the files it waits for (the WebAssembly and
# the data), against which it draws how much has arrived; the web app
# manifest; and sw.js, the service worker, with the list of every file of
# the page and the build's name, a hash of them all, so that every build's
# files are cached apart.
#   cmake -DSOURCE=platform/web -DOUT=build-web -P page.cmake
file(SIZE "${OUT}/zorvia.wasm" wasm_bytes)
file(SIZE "${OUT}/zorvia.data" data_bytes)
math(EXPR ZORVIA_LOAD_BYTES "${wasm_bytes} + ${data_bytes}")
configure_file("${SOURCE}/index.html" "${OUT}/index.html" @ONLY)
configure_file("${SOURCE}/manifest.webmanifest" "${OUT}/manifest.webmanifest" COPYONLY)

# "./" is the page as its folder's address opens it.
set(page_files index.html manifest.webmanifest zorvia.js zorvia.wasm zorvia.data loading.png
               icon-180.png icon-192.png icon-512.png)
set(hashes "")
set(listed "\"./\"")
foreach(file IN LISTS page_files)
  file(SHA256 "${OUT}/${file}" hash)
  string(APPEND hashes "${hash} ${file}\n")
  string(APPEND listed ", \"${file}\"")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 ZORVIA_PAGE_BUILD)
set(ZORVIA_PAGE_FILES "${listed}")
configure_file("${SOURCE}/sw.js" "${OUT}/sw.js" @ONLY)
