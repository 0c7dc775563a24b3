# The password and encryption helpers built natively, with the system's
# libcrypto, for the test server; zqcrypt_tool lets the Windows tests check
# that both builds agree.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
file(GLOB zqcrypt_host_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/crypt/*.cpp)
add_library(zqcrypt_host STATIC ${zqcrypt_host_sources})
target_include_directories(zqcrypt_host PUBLIC ${CMAKE_SOURCE_DIR}/crypt)
target_link_libraries(zqcrypt_host PUBLIC OpenSSL::Crypto)
set_target_properties(zqcrypt_host PROPERTIES POSITION_INDEPENDENT_CODE ON)
zq_unity(zqcrypt_host)
