# The Android host bridge against a real JVM, built only where a JDK is found.
# Included from tests/CMakeLists.txt.

# Nothing sets JAVA_HOME on our machines; FindJNI needs it given.
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  foreach(jdk /usr/lib/jvm/java-17-openjdk-amd64 /usr/lib/jvm/default-java)
    if(EXISTS ${jdk}/include/jni.h)
      set(JAVA_HOME ${jdk})
      break()
    endif()
  endforeach()
endif()
find_package(JNI COMPONENTS JVM)

if(NOT JNI_FOUND)
  message(STATUS "No JDK found: the JNI host and its tests are not built")
  return()
endif()

# The javac of the JDK whose JVM the test starts, so the class files suit it.
get_filename_component(ZORVIA_JDK ${JAVA_INCLUDE_PATH} DIRECTORY)
find_program(ZORVIA_JAVAC javac HINTS ${ZORVIA_JDK}/bin NO_DEFAULT_PATH REQUIRED)

add_library(zorvia_jni STATIC ${CMAKE_SOURCE_DIR}/app/JniHost.cpp)
target_include_directories(zorvia_jni SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
target_link_libraries(zorvia_jni PUBLIC zorvia_game)
zorvia_warnings(zorvia_jni)

# The test's own stand-ins for the host activity.
set(ZORVIA_JNI_JAVA
  ${CMAKE_CURRENT_LIST_DIR}/org/zorvia/game/AppActivity.java
  ${CMAKE_CURRENT_LIST_DIR}/org/zorvia/game/OtherActivities.java)
set(ZORVIA_JNI_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/jni/classes)
add_custom_command(
  OUTPUT ${ZORVIA_JNI_CLASSES}/compiled.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZORVIA_JNI_CLASSES}
  COMMAND ${ZORVIA_JAVAC} -d ${ZORVIA_JNI_CLASSES} ${ZORVIA_JNI_JAVA}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZORVIA_JNI_CLASSES}/compiled.stamp
  DEPENDS ${ZORVIA_JNI_JAVA}
  COMMENT "Compiling the JNI tests' Java classes")
add_custom_target(zorvia_jni_classes DEPENDS ${ZORVIA_JNI_CLASSES}/compiled.stamp)

add_executable(zorvia_jni_tests ${CMAKE_CURRENT_LIST_DIR}/jni_host_test.cpp)
target_link_libraries(zorvia_jni_tests PRIVATE zorvia_jni ${JAVA_JVM_LIBRARY} GTest::gtest GTest::gtest_main)
target_compile_definitions(zorvia_jni_tests PRIVATE ZORVIA_JNI_CLASSES="${ZORVIA_JNI_CLASSES}")
get_filename_component(ZORVIA_JVM_DIR ${JAVA_JVM_LIBRARY} DIRECTORY)
set_target_properties(zorvia_jni_tests PROPERTIES BUILD_RPATH ${ZORVIA_JVM_DIR})
zorvia_warnings(zorvia_jni_tests)
add_dependencies(zorvia_jni_tests zorvia_jni_classes)

# Under the sanitizers the test sets its own options (see jni_host_test.cpp).
zorvia_gtest(zorvia_jni_tests 1)
