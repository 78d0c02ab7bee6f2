package org.zorvia.game;

// Stands in for the Android host activity: counts the calls the game makes.
public class AppActivity {
    static int shareControlCalls;
    static int getInstanceCalls;
    static Thread lastCaller;

    public static void ShareControl() {
        shareControlCalls++;
        lastCaller = Thread.currentThread();
    }

    public static void getInstance() {
        getInstanceCalls++;
        lastCaller = Thread.currentThread();
    }

    static boolean lastCallerAlive() {
        return lastCaller != null && lastCaller.isAlive();
    }
}
