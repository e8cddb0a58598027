/*
 * Converts between GMP rationals or rational intervals and Arb balls: setBall builds a ball that
 * contains the value, and intervalOf reads a ball's ends back as exact rationals.
 */
#include "trig/ball.h"

namespace meshora {

void setBall(arb_t ball, const mpq_class& x, slong prec)
{
    const BallRational q(x);
    arb_set_fmpq(ball, q.value, prec);
}

void setBall(arb_t ball, const Interval& interval, slong prec)
{
    // A one-point interval is set from its single rational instead.
    if (interval.lo == interval.hi) {
        setBall(ball, interval.lo, prec);
        return;
    }
    BallFloat lo, hi;
    const BallRational a(interval.lo), b(interval.hi);
    // The low end rounds down and the high end up, so the ball still holds the whole interval.
    arf_set_fmpq(lo.value, a.value, prec, ARF_RND_FLOOR);
    arf_set_fmpq(hi.value, b.value, prec, ARF_RND_CEIL);
    arb_set_interval_arf(ball, lo.value, hi.value, prec);
}

Interval intervalOf(const arb_t ball)
{
    BallFloat lo, hi;
    // Exact precision keeps the ends unrounded, so the fractions equal the ball's bounds.
    arb_get_interval_arf(lo.value, hi.value, ball, ARF_PREC_EXACT);
    BallRational a, b;
    arf_get_fmpq(a.value, lo.value);
    arf_get_fmpq(b.value, hi.value);
    return Interval{a.get(), b.get()};
}

} // namespace meshora
