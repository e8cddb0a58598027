#pragma once

#include "trig/realroots.h"

#include <arb.h>
#include <arb_poly.h>
#include <flint/fmpq.h>
#include <gmpxx.h>

namespace meshora {

// Arb's types, each held for the length of a computation.
struct Ball {
    Ball() { arb_init(value); }
    ~Ball() { arb_clear(value); }
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;
    arb_t value;
};

struct BallPolynomial {
    BallPolynomial() { arb_poly_init(value); }
    ~BallPolynomial() { arb_poly_clear(value); }
    BallPolynomial(const BallPolynomial&) = delete;
    BallPolynomial& operator=(const BallPolynomial&) = delete;
    arb_poly_t value;
};

// A binary floating-point number: a ball's midpoint, or a bound.
struct BallFloat {
    BallFloat() { arf_init(value); }
    ~BallFloat() { arf_clear(value); }
    BallFloat(const BallFloat&) = delete;
    BallFloat& operator=(const BallFloat&) = delete;
    arf_t value;
};

struct BallRational {
    BallRational() { fmpq_init(value); }
    explicit BallRational(const mpq_class& q)
    {
        fmpq_init(value);
        fmpq_set_mpq(value, q.get_mpq_t());
    }
    ~BallRational() { fmpq_clear(value); }
    BallRational(const BallRational&) = delete;
    BallRational& operator=(const BallRational&) = delete;
    mpq_class get() const
    {
        mpq_class q;
        fmpq_get_mpq(q.get_mpq_t(), value);
        return q;
    }
    fmpq_t value;
};

// The ball holding x, or an interval (a point as that point), its ends rounded outwards to prec
// bits.
void setBall(arb_t ball, const mpq_class& x, slong prec);
void setBall(arb_t ball, const Interval& interval, slong prec);
// The interval a ball holds, exactly.
Interval intervalOf(const arb_t ball);

} // namespace meshora
