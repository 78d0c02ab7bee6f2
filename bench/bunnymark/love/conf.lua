-- The bunnymark's window: 1024 x 768, no vertical sync, no sound.
function love.conf(t)
    t.window.title = "bunnymark"
    t.window.width = 1024
    t.window.height = 768
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
end
