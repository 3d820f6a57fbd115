object A: T
  Picture.Data = {GG}
end
