package org.zorvia.game;

// Host classes the game must not be able to call.

// Has neither method.
class BareActivity {
}

// Has both names, but not as static methods of signature ()V.
class WrongShapeActivity {
    static int calls;

    static int ShareControl() {
        return ++calls;
    }

    void getInstance() {
        calls++;
    }
}

// Has both methods, and each throws.
class ThrowingActivity {
    static int calls;

    static void ShareControl() {
        calls++;
        throw new IllegalStateException("no share sheet");
    }

    static void getInstance() {
        calls++;
        throw new IllegalStateException("no activity");
    }
}
