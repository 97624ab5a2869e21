#pragma once
// What Santa's defeat asks of the screen that ends a level (gameRoot's
// `deadTranny`): to end the level in victory, on the credits.

namespace shell {

class VictoryScreen {
public:
    virtual void startCredits() = 0;

protected:
    ~VictoryScreen() = default;
};

}  // namespace shell
