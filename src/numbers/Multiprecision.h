#pragma once

// GMP integers and rationals and MPFR reals that free themselves: the exact
// answers and the exact test models hold many of them, and every way out of a
// function must clear each one. In a namespace of their own: names as plain
// as Integer are taken elsewhere (a template parameter of PortableExtended).

#include <gmp.h>
#include <mpfr.h>

namespace multiprecision {

class Integer {
  public:
    Integer() { mpz_init(value_); }
    ~Integer() { mpz_clear(value_); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

  private:
    mpz_t value_;
};

class Real {
  public:
    explicit Real(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~Real() { mpfr_clear(value_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

  private:
    mpfr_t value_;
};

// Copyable, so that exact checks can be written as formulas.
class Rational {
  public:
    Rational() { mpq_init(value_); }
    ~Rational() { mpq_clear(value_); }
    Rational(const Rational& other) : Rational() { mpq_set(value_, other.value_); }
    Rational& operator=(const Rational& other) {
        mpq_set(value_, other.value_);
        return *this;
    }
    mpq_ptr get() { return value_; }
    mpq_srcptr get() const { return value_; }

  private:
    mpq_t value_;
};

inline Rational operator*(const Rational& x, const Rational& y) {
    Rational r;
    mpq_mul(r.get(), x.get(), y.get());
    return r;
}
inline Rational operator+(const Rational& x, const Rational& y) {
    Rational r;
    mpq_add(r.get(), x.get(), y.get());
    return r;
}
inline Rational operator-(const Rational& x, const Rational& y) {
    Rational r;
    mpq_sub(r.get(), x.get(), y.get());
    return r;
}

}  // namespace multiprecision
