#pragma once
// Operations of a level that clips inside it call: the goal banner (Gogo), the scissors
// animation (Nukirpk) and the Again panel of a board (NuoPradziu).
namespace bc {

class LevelControl {
public:
    virtual ~LevelControl() = default;
    virtual void Gogo() = 0;
    virtual void Nukirpk() = 0;
    virtual void NuoPradziu() = 0;
};

}  // namespace bc
