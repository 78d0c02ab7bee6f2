# The game in a web browser, compiled to WebAssembly by Emscripten (Debian's
# emscripten package): scripts/web configures this through emcmake. The
# game's files are made by the asset build with the machine's own tools and
# preloaded into the page's data file. The page lands in ZORVIA_WEB_OUT:
# index.html, zorvia.js, zorvia.wasm and zorvia.data, and the page's own
# pictures, ready to be served.

set(ZORVIA_WEB_OUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "Folder the web page is written to")
# Headers only, from Debian's libstb-dev; the folder holds nothing but stb's headers.
find_path(ZORVIA_STB_DIR stb_truetype.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)

add_subdirectory(assets ${CMAKE_BINARY_DIR}/asset-build)

# The engine with the browser's backend. The headless PNG reader's decoder
# is libpng's on the desktop and stb_image's here.
file(GLOB ZORVIA_WEB_BACKEND_SOURCES CONFIGURE_DEPENDS engine/platform/web/*.cpp)
set(ZORVIA_WEB_ENGINE_SOURCES ${ZORVIA_ENGINE_SOURCES})
list(FILTER ZORVIA_WEB_ENGINE_SOURCES EXCLUDE REGEX "/engine/platform/null/PngDecode\\.cpp$")
add_library(zv_engine STATIC ${ZORVIA_WEB_ENGINE_SOURCES} ${ZORVIA_WEB_BACKEND_SOURCES})
target_include_directories(zv_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(zv_engine SYSTEM PRIVATE ${ZORVIA_STB_DIR})
zorvia_warnings(zv_engine)

add_library(zorvia_game STATIC ${ZORVIA_GAME_SOURCES})
target_link_libraries(zorvia_game PUBLIC zv_engine)
target_compile_definitions(zorvia_game PUBLIC ZORVIA_ASSET_DIR="/assets")
zorvia_warnings(zorvia_game)

add_executable(zorvia_web platform/web/main.cpp platform/web/WebHost.cpp)
target_link_libraries(zorvia_web PRIVATE zorvia_game)
zorvia_warnings(zorvia_web)
add_dependencies(zorvia_web zorvia_assets)
set_target_properties(zorvia_web PROPERTIES OUTPUT_NAME zorvia SUFFIX ".js"
                                            RUNTIME_OUTPUT_DIRECTORY "${ZORVIA_WEB_OUT}")
target_link_options(zorvia_web PRIVATE
  # WebGL 1, which every browser has: the renderer asks for GLES2 alone.
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_zorvia_frame,_zorvia_frame_label,_zorvia_report_frame_stats
  -sEXPORTED_RUNTIME_METHODS=ccall
  # Every file the game loads, but the contact sheet made for review. The
  # music's WAV, a minute of 44.1 kHz (5.3 MB), is the asset build's MP3 of
  # it here (0.5 MB), packed once: the page links the WAV's name to the MP3
  # (platform/web/main.cpp), and the browser decodes a sound by what its bytes
  # are, whatever its name. Chromium gives the MP3 back sample for sample as
  # long as the WAV, so it loops without a gap. MP3, not Ogg: Safari decodes
  # MP3 too. The effects' WAVs stay as they are: short, and they start at once.
  "SHELL:--preload-file ${ZORVIA_ASSETS_DIR}@/assets"
  "SHELL:--exclude-file ${ZORVIA_ASSETS_DIR}/contact_sheet.png"
  "SHELL:--exclude-file ${ZORVIA_ASSETS_DIR}/bg_sound.wav")
# The data file is written at the link: it follows the assets.
set_property(TARGET zorvia_web APPEND PROPERTY LINK_DEPENDS "${ZORVIA_ASSETS_DIR}/manifest.txt")

# The page's own pictures, drawn from the game's drawings by the asset
# build's rsvg-convert, each in a palette of its own (pngquant): a third of
# the bytes, which matters most for what shows before the game has loaded.
find_program(PNGQUANT pngquant REQUIRED)
set(ZORVIA_PAGE_ART "${CMAKE_SOURCE_DIR}/platform/web/art")
set(page_pictures "")
# page_picture(NAME SVG WIDTH HEIGHT): NAME.png in the page's folder. The SVG
# is drawn from beside the drawings it borrows, as rsvg-convert reads only
# files in or below the folder of the one it draws.
function(page_picture name svg width height)
  set(png "${ZORVIA_WEB_OUT}/${name}.png")
  set(beside "${ZORVIA_ASSETS_SVG_DIR}/page_${name}.svg")
  set(full "${CMAKE_CURRENT_BINARY_DIR}/page_${name}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E copy "${ZORVIA_PAGE_ART}/${svg}" "${beside}"
    COMMAND "${RSVG_CONVERT}" --format=png -w ${width} -h ${height} -o "${full}" "${beside}"
    COMMAND "${PNGQUANT}" --force --speed 1 --strip --output "${png}" "${full}"
    DEPENDS "${ZORVIA_PAGE_ART}/${svg}" "${ZORVIA_ASSETS_SVG_DIR}/main_screen_bg.svg" "${ZORVIA_ASSETS_SVG_DIR}/title.svg"
    COMMENT "Drawing the page's ${name}.png" VERBATIM)
  set(page_pictures ${page_pictures} "${png}" PARENT_SCOPE)
endfunction()
# What shows while the game loads: the title, at half its size.
page_picture(loading loading.svg 512 384)
# The icons of the game installed, at the sizes browsers ask for: 192 and
# 512 for the manifest, 180 for Safari's home screen.
foreach(size 180 192 512)
  page_picture(icon-${size} icon.svg ${size} ${size})
endforeach()

# The page itself: index.html with the sizes of what it loads, its web app
# manifest and its service worker, written once the game is linked
# (platform/web/page.cmake).
add_custom_target(zorvia_page ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/platform/web -DOUT=${ZORVIA_WEB_OUT}
          -P "${CMAKE_SOURCE_DIR}/platform/web/page.cmake"
  DEPENDS ${page_pictures} "${CMAKE_SOURCE_DIR}/platform/web/index.html" "${CMAKE_SOURCE_DIR}/platform/web/page.cmake"
          "${CMAKE_SOURCE_DIR}/platform/web/manifest.webmanifest" "${CMAKE_SOURCE_DIR}/platform/web/sw.js"
  COMMENT "Writing the page" VERBATIM)
add_dependencies(zorvia_page zorvia_web zorvia_assets)
