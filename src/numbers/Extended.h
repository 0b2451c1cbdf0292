#pragma once

// The 80-bit value: sign, 15-bit biased exponent, 64-bit significand with an
// explicit integer bit, every operation rounded to 64 bits, ties to even.
// Two backends give the same bits: the x87's long double (x86-64 with GCC
// or Clang), and PortableExtended, a value class on 64-bit integers, for every
// other target. CMake picks one (WURZELIX_EXTENDED_BACKEND) and defines
// WURZELIX_EXTENDED_PORTABLE for the second.
//
// Everything whose meaning depends on the backend is declared inside the
// inline namespace WURZELIX_BACKEND, so that both builds of the numeric core
// can be linked into one program and compared bit for bit.

#include <cstdint>
#include <cstring>
#include <limits>

#include "ExtendedFields.h"

#if WURZELIX_EXTENDED_PORTABLE

#include "PortableExtended.h"

#define WURZELIX_BACKEND portable_backend

inline namespace WURZELIX_BACKEND {

using Extended = PortableExtended;

inline ExtendedFields FieldsOf(Extended value) {
    return value.Fields();
}

inline Extended ExtendedFromFields(bool negative, std::uint16_t biasedExponent,
                                   std::uint64_t significand) {
    return PortableExtended::FromFields(negative, biasedExponent, significand);
}

}  // namespace WURZELIX_BACKEND

#else

#if !defined(__x86_64__) || !(defined(__GNUC__) || defined(__clang__))
#error "The x87 backend needs the x87 80-bit long double (x86-64 with GCC or Clang)."
#endif

#define WURZELIX_BACKEND x87_backend

inline namespace WURZELIX_BACKEND {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "long double is not the x87 80-bit extended type on this target.");

inline ExtendedFields FieldsOf(Extended value) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &value, kExtendedBytes);
    return FieldsFromBytes(bytes);
}

inline Extended ExtendedFromFields(bool negative, std::uint16_t biasedExponent,
                                   std::uint64_t significand) {
    unsigned char bytes[sizeof(Extended)] = {};
    BytesFromFields({negative, biasedExponent, significand}, bytes);
    Extended value;
    std::memcpy(&value, bytes, sizeof(Extended));
    return value;
}

}  // namespace WURZELIX_BACKEND

#endif

inline namespace WURZELIX_BACKEND {

inline Extended ExtendedFromFields(const ExtendedFields& fields) {
    return ExtendedFromFields(fields.negative, fields.biasedExponent, fields.significand);
}

}  // namespace WURZELIX_BACKEND
