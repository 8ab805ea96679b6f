# Every setting fixed at build time is a QAVORA_* cache variable, generated into one header
# (<qavora/settings.h>) and, for the environment file, into the .env asset.

set(QAVORA_APP_VERSION "${PROJECT_VERSION}" CACHE STRING "Version reported to the back end and shown to the user")
set(QAVORA_API_URL "" CACHE STRING "Service back-end base address (API_URL of the .env asset); empty runs the embedded back end")
set(QAVORA_FALLBACK_API_URLS "" CACHE STRING "Up to three fallback back-end base addresses, separated by ';'")
set(QAVORA_TMDB_KEY "" CACHE STRING "TMDb API key (TMDB_KEY of the .env asset)")
set(QAVORA_IS_BUILD_FOR_STORE "0" CACHE STRING "1 for a store build (IS_BUILD_FOR_STORE of the .env asset)")
set(QAVORA_TMDB_API_URL "https://api.themoviedb.org" CACHE STRING "TMDb API base address")
set(QAVORA_TMDB_IMAGE_URL "https://image.tmdb.org" CACHE STRING "TMDb image service address (the size path is added per picture)")
set(QAVORA_STORE_PRODUCT_ID "9NQAVORA0001" CACHE STRING "Store product id")
set(QAVORA_STORE_URL "ms-windows-store://pdp/?productid=" CACHE STRING "Store product page address, the product id is appended")
set(QAVORA_WEBSITE_URL "https://qavora.app/playlists" CACHE STRING "The service's web site for managing playlists")
set(QAVORA_DEFAULT_PIN "5937" CACHE STRING "Parental PIN used until the user sets one")

# Payload encoding shared by the application and its back end.
set(QAVORA_KEY_A "Qv7*pL2!xR9@m" CACHE STRING "Encoder key A (13 printable ASCII characters)")
set(QAVORA_KEY_B "tB4+wZ8%nK3^j" CACHE STRING "Encoder key B (13 printable ASCII characters)")
set(QAVORA_ALPHABET "5Mzu8SaTD6kPtdyn0lxKYmXBZN79bUQR2CjEAL4gVpcs1fqJeoWi3IvOHGrFhw"
    CACHE STRING "62 distinct letters and digits, the encoder alphabet")
set(QAVORA_HASH_MULTIPLIER "7" CACHE STRING "Multiplier of the time in the X-Gc-Token material")
set(QAVORA_SEPARATOR_1 "|" CACHE STRING "Separator of one character")
set(QAVORA_SEPARATOR_2 "::" CACHE STRING "Separator of two characters")
set(QAVORA_SEPARATOR_3 "-~-" CACHE STRING "Separator of three characters")
set(QAVORA_BACKEND_TIME_WINDOW "300" CACHE STRING "Seconds a back-end request's time may differ from the server clock")

configure_file(${CMAKE_SOURCE_DIR}/src/core/settings.h.in
    ${CMAKE_BINARY_DIR}/generated/qavora/settings.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/assets/env.in
    ${CMAKE_BINARY_DIR}/generated/env/.env @ONLY)
