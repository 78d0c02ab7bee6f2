# The web build's text, built for this machine too (Debian's libstb-dev):
# held against the desktop's text in tests/web/text_test.cpp.
find_path(ZORVIA_STB_DIR stb_truetype.h PATHS /usr/include/stb)
if(ZORVIA_STB_DIR)
  add_executable(zorvia_web_text_tests ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp
                                       ${CMAKE_SOURCE_DIR}/engine/platform/web/StbFonts.cpp)
  target_include_directories(zorvia_web_text_tests SYSTEM PRIVATE ${ZORVIA_STB_DIR})
  target_link_libraries(zorvia_web_text_tests PRIVATE zorvia_test_main zorvia_game zv_platform_sdl GTest::gtest)
  zorvia_warnings(zorvia_web_text_tests)
  add_dependencies(zorvia_web_text_tests zorvia_assets)
  zorvia_gtest(zorvia_web_text_tests 1)
endif()
