package org.zorvia.game;

import android.app.Activity;
import android.content.Intent;
import android.os.Bundle;

// The game's host activity. The native game calls its two static methods by
// name, with signature ()V, from the game's thread.
public class AppActivity extends Activity {
    private static final String SHARE_TEXT =
            "Zorvia: twelve little science experiments to try with a grown-up, from bubbles that bounce to a "
            + "tornado in a bottle. Come and play!";

    private static AppActivity running;

    static {
        System.loadLibrary("zorvia");
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        running = this;
    }

    @Override
    protected void onDestroy() {
        if (running == this) {
            running = null;
        }
        super.onDestroy();
    }

    // The title screen's share button: the system share sheet with a line about the game.
    public static void ShareControl() {
        final AppActivity activity = running;
        if (activity == null) {
            return;
        }
        activity.runOnUiThread(() -> {
            Intent send = new Intent(Intent.ACTION_SEND);
            send.setType("text/plain");
            send.putExtra(Intent.EXTRA_TEXT, SHARE_TEXT);
            activity.startActivity(Intent.createChooser(send, "Share Zorvia"));
        });
    }

    // The exit confirmation's yes button: leave the game.
    public static void getInstance() {
        final AppActivity activity = running;
        if (activity == null) {
            return;
        }
        activity.runOnUiThread(activity::finish);
    }
}
