#pragma once
// The angle test of the fault-vector search, decided by the direction cosine alone where that is
// safe.
namespace marovane {

// Tells for a cosine c with |c| <= 1 whether ArcCos(c) / 3.141592654 * 180 > degrees, with the
// outcome of that formula for every double c, -0 and NaN included. The formula runs only for
// cosines next to the limit; two bounds found once decide the others.
class DirectionLimit {
  public:
    explicit DirectionLimit(double degrees);

    bool exceeded(double c) const {
        if (c < exceededBelow_) return true;
        if (c > keptAbove_) return false;
        return Angle(c) > degrees_;
    }

    // The angle of the formula in degrees.
    static double Angle(double c);

    // Every cosine below exceededBelow() exceeds the limit, none above keptAbove() does (each
    // bound may be infinite).
    double exceededBelow() const { return exceededBelow_; }
    double keptAbove() const { return keptAbove_; }

  private:
    double degrees_;
    double exceededBelow_, keptAbove_;
};

} // namespace marovane
