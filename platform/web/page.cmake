# Writes the page's index.html into OUT from SOURCE's, once the game is
# linked: the page draws how much of the game has arrived against the bytes
# of the files it waits for, the WebAssembly and the data.
#   cmake -DSOURCE=platform/web -DOUT=build-web -P page.cmake
file(SIZE "${OUT}/zorvia.wasm" wasm_bytes)
file(SIZE "${OUT}/zorvia.data" data_bytes)
math(EXPR ZORVIA_LOAD_BYTES "${wasm_bytes} + ${data_bytes}")
configure_file("${SOURCE}/index.html" "${OUT}/index.html" @ONLY)
